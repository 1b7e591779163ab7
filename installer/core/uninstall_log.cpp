/*
 * Converts the log between entries and text lines in both directions, keeping their order, which
 * undoing relies on.
 */
#include "installer/core/uninstall_log.h"

#include <array>
#include <utility>

namespace gd {

namespace {

// These names are the file format: after a change, entries in logs already written would count as
// unknown and be skipped.
constexpr std::array<std::pair<UninstallLog::Kind, std::string_view>, 6> kNames = {{
    {UninstallLog::Kind::kTitle, "title"},
    {UninstallLog::Kind::kFolder, "folder"},
    {UninstallLog::Kind::kFile, "file"},
    {UninstallLog::Kind::kShortcut, "shortcut"},
    {UninstallLog::Kind::kUninstallEntry, "uninstall-entry"},
    {UninstallLog::Kind::kScreensaverSetting, "screensaver-setting"},
}};

std::string_view NameOf(UninstallLog::Kind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return {};
}

}  // namespace

std::string UninstallLog::Format() const {
  std::string text;
  for (const auto& e : entries) {
    text += NameOf(e.kind);
    text += '=';
    text += e.value;
    text += "\r\n";
  }
  return text;
}

UninstallLog UninstallLog::Parse(std::string_view text) {
  UninstallLog log;
  while (!text.empty()) {
    size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    // Only one character is dropped, so "\r\n" leaves an empty line, which is skipped below for
    // having no "=". Bare "\n" endings work as well.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const size_t equals = line.find('=');
    // The first "=" divides the line, so a value may contain more of them. An entry with an empty
    // value is skipped.
    if (equals == std::string_view::npos || equals + 1 == line.size()) continue;
    for (const auto& [kind, name] : kNames) {
      if (line.substr(0, equals) == name) log.Add(kind, std::string(line.substr(equals + 1)));
    }
  }
  return log;
}

}  // namespace gd
