/*
 * Runs ParseInstallerArguments over two tables of argument lists. Accepted lists must give the
 * right switches and destination and no problem; refused ones must set a problem.
 */
#include "installer/core/installer_arguments.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(InstallerArguments, ReadsTheSwitches) {
  struct Case {
    std::vector<std::string> args;
    bool silent, uninstall;
    std::optional<std::string> destination;
  } cases[] = {
      {{}, false, false, std::nullopt},
      {{"/S"}, true, false, std::nullopt},
      {{"/uninstall"}, false, true, std::nullopt},
      {{"/UNINSTALL", "/S"}, true, true, std::nullopt},
      {{"/S", "/D=C:\\Savers"}, true, false, "C:\\Savers"},
      {{"/D=C:\\My", "Savers\\"}, false, false, "C:\\My Savers"},
      {{"/d=Z:\\tmp\\x"}, false, false, "Z:\\tmp\\x"},
      {{"/D=\\\\server\\share"}, false, false, "\\\\server\\share"},
      {{"/D=C:\\"}, false, false, "C:\\"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseInstallerArguments(c.args);
    EXPECT_FALSE(parsed.problem) << *parsed.problem;
    EXPECT_EQ(parsed.silent, c.silent);
    EXPECT_EQ(parsed.uninstall, c.uninstall);
    EXPECT_EQ(parsed.destination, c.destination);
  }
}

TEST(InstallerArguments, RefusesWhatItDoesNotUnderstand) {
  const std::vector<std::string> cases[] = {{"/X"}, {"/D="}, {"/D=relative\\folder"}, {"/D=..\\up"}, {"S"}};
  for (const auto& args : cases) {
    const auto parsed = ParseInstallerArguments(args);
    EXPECT_TRUE(parsed.problem) << args[0];
    // A refused argument must not leave a half-accepted destination behind.
    EXPECT_FALSE(parsed.destination) << args[0];
  }
}

}  // namespace
}  // namespace gd
