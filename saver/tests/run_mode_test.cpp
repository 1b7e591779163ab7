/*
 * Feeds program paths and argument lists to DecideRunMode and checks the mode and window number it
 * returns. The table shows a program ending in .exe, in either letter case, becoming a
 * presentation with or without /s, while the .scr cases go by the letter of the first argument. A
 * bare "C:\\exe" has no extension, so /s still means screensaver there.
 */
#include "saver/app/run_mode.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(RunMode, CommandLinesAndFileNames) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    RunMode mode;
    // Taken from the next argument or from after the colon; "12ab" gives 0, not 12, as does a
    // missing number.
    uintptr_t window;
  } cases[] = {
      {"C:\\Sea.scr", {}, RunMode::kConfiguration, 0},
      {"C:\\Sea.scr", {"/c"}, RunMode::kConfiguration, 0},
      {"C:\\Sea.scr", {"/c:1234"}, RunMode::kConfiguration, 0},
      {"C:\\Sea.scr", {"/x"}, RunMode::kConfiguration, 0},
      {"C:\\Sea.scr", {"/"}, RunMode::kConfiguration, 0},
      {"C:\\Sea.scr", {"/s"}, RunMode::kScreensaver, 0},
      {"C:\\Sea.scr", {"-S"}, RunMode::kScreensaver, 0},
      {"C:\\Sea.scr", {"/S:123"}, RunMode::kScreensaver, 0},
      {"C:\\Sea.scr", {"/p", "65540"}, RunMode::kPreview, 65540},
      {"C:\\Sea.scr", {"/P:4242"}, RunMode::kPreview, 4242},
      {"C:\\Sea.scr", {"/p", "12ab"}, RunMode::kPreview, 0},
      {"C:\\Sea.scr", {"/p"}, RunMode::kPreview, 0},
      {"C:\\Sea.scr", {"/a", "77"}, RunMode::kPasswordSetting, 77},
      {"C:\\Sea.EXE", {"/s"}, RunMode::kPresentation, 0},
      {"C:\\Sea.exe", {}, RunMode::kPresentation, 0},
      {"C:\\exe", {"/s"}, RunMode::kScreensaver, 0},
  };
  for (const Case& c : cases) {
    const RunRequest r = DecideRunMode(c.program, c.args);
    const std::string label = c.program + " " + (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(r.mode, c.mode) << label;
    EXPECT_EQ(r.window, c.window) << label;
  }
}

}  // namespace
}  // namespace gd
