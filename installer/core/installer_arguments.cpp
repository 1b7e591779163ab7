/*
 * Turns the argument list into flags, a destination and possibly a problem, which is recorded
 * while parsing goes on; a later problem replaces an earlier one.
 */
#include "installer/core/installer_arguments.h"

#include "package/ascii_case.h"

namespace gd {

InstallerArguments ParseInstallerArguments(const std::vector<std::string>& arguments) {
  InstallerArguments parsed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "/S" || a == "/s") {
      parsed.silent = true;
    } else if (EqualsNoCase(a, "/uninstall")) {
      parsed.uninstall = true;
    } else if (a.size() >= 3 && EqualsNoCase(a.substr(0, 3), "/D=")) {
      std::string folder = a.substr(3);
      // The loop moves the outer index, so nothing after "/D=" is read as a switch: "/D=C:\My" and
      // "Games" become "C:\My Games". Trailing slashes are then dropped down to three characters,
      // which keeps the root "C:\" whole.
      for (++i; i < arguments.size(); ++i) folder += " " + arguments[i];
      while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
      if (!IsFullWindowsPath(folder)) {
        parsed.problem = "The folder given with /D= is not a full path: \"" + folder + "\".";
      } else {
        parsed.destination = folder;
      }
    } else {
      parsed.problem = "Unknown argument \"" + a + "\". Use /S to install silently, /D=<folder> to install "
                       "elsewhere, /uninstall to remove the screensaver.";
    }
  }
  return parsed;
}

bool IsFullWindowsPath(std::string_view path) {
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isSlash = [](char c) { return c == '\\' || c == '/'; };
  if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && isSlash(path[2])) return true;
  // Exactly two leading slashes are accepted here, followed by at least one other character;
  // "C:Games" matches neither form.
  return path.size() >= 3 && isSlash(path[0]) && isSlash(path[1]) && !isSlash(path[2]);
}

}  // namespace gd
