// What an installation made, in the order it made it: the uninstaller (and an
// installation that fails half-way) undoes it from the last entry back. Kept
// as UTF-8 text lines "kind=value" beside the uninstaller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gd {

struct UninstallLog {
  enum class Kind {
    kTitle,               // the screensaver's title, for the uninstaller's texts
    kFolder,              // a folder the installation created: removed when empty
    kFile,                // the screensaver file
    kShortcut,            // a shell link
    kUninstallEntry,      // "machine:<key>" or "user:<key>" of the installed-programs list
    kScreensaverSetting,  // the short path written as the user's screensaver
  };
  struct Entry {
    Kind kind;
    std::string value;
    bool operator==(const Entry&) const = default;
  };

  std::vector<Entry> entries;

  void Add(Kind kind, std::string value) { entries.push_back({kind, std::move(value)}); }
  std::string Format() const;
  // Lines of unknown kinds, and lines without "=", are skipped: an uninstaller
  // removes only what it knows how to remove.
  static UninstallLog Parse(std::string_view text);
};

}  // namespace gd
