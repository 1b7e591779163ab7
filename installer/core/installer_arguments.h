// The installer's command line: "/S" installs without a window, "/D=<folder>"
// installs elsewhere, "/uninstall" removes an installation.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gd {

struct InstallerArguments {
  bool silent = false;
  bool uninstall = false;
  std::optional<std::string> destination;  // UTF-8, from "/D="
  std::optional<std::string> problem;      // a sentence about an argument not understood
};

// "/D=" takes the rest of the command line as it is, blanks included, so a
// folder with blanks needs no quotes (it must come last, as with other setups).
InstallerArguments ParseInstallerArguments(const std::vector<std::string>& arguments);

// True when `path` is a full Windows path: "C:\..." or "\\server\share...".
bool IsFullWindowsPath(std::string_view path);

}  // namespace gd
