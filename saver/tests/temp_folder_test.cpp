/*
 * Runs a table of system versions and folder states through the choice of temporary folder, with
 * the existence check supplied by the test.
 */
#include "saver/window/temp_folder.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(TempFolder, BesideHistoryOnNt5And6OtherwiseTheSystemFolder) {
  const std::string history = "C:\\Users\\ann\\AppData\\Local\\Microsoft\\Windows\\History";
  const std::string beside = "C:\\Users\\ann\\AppData\\Local\\Microsoft\\Windows\\Temp\\";
  const std::string system = "C:\\Windows\\Temp\\";
  // True for one exact string only: the candidate must reach the check with History replaced by
  // Temp and with the trailing backslash.
  const auto onlyBeside = [&](const std::string& f) { return f == beside; };
  const auto nothing = [](const std::string&) { return false; };
  struct Case {
    OsVersionNumbers version;
    std::string history;
    bool besideExists;
    std::string expected;
  } cases[] = {
      {{true, 5, 1}, history, true, beside},
      {{true, 6, 1}, history, true, beside},
      {{true, 6, 1}, history, false, system},
      {{true, 6, 1}, "", true, system},
      {{true, 10, 0}, history, true, system},
      {{true, 4, 0}, history, true, system},
      {{false, 4, 10}, history, true, system},
  };
  for (const Case& c : cases) {
    // Both arms are wrapped in std::function because the two lambdas have different types, which
    // the conditional operator could not bring together.
    EXPECT_EQ(ChooseTempFolder(c.version, c.history, c.besideExists ? std::function<bool(const std::string&)>(onlyBeside)
                                                                    : std::function<bool(const std::string&)>(nothing),
                               system),
              c.expected)
        << c.version.major << "." << c.version.minor;
  }
}

}  // namespace
}  // namespace gd
