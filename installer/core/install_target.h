// Where a setup record asks its screensaver to go, checked before anything is
// written: the record is outside input, so a file name or subfolder that would
// lead out of the install folder, or a folder the installer does not know, is
// refused with a sentence for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "package/setup_record.h"

namespace gd {

enum class SystemFolder { kWindows, kProgramFiles };

struct InstallTarget {
  SystemFolder systemFolder = SystemFolder::kWindows;
  std::string subfolder;  // relative, parts joined by "\", no trailing "\"; may be empty
  std::string fileName;   // a plain file name ending in ".scr"
};

// Why `name` cannot be one file name inside a folder, or nullopt when it can.
// Code-page text: the characters Windows forbids are all ASCII.
std::optional<std::string> FileNameProblem(std::string_view name);

// The target of the record, or the sentence that refuses it.
std::variant<InstallTarget, std::string> CheckInstallTarget(const SetupRecord& record);

// `folder` and `part` joined by one "\".
std::string JoinWindowsPath(std::string_view folder, std::string_view part);

// The file name without its extension ("Harbour Lights" for "Harbour Lights.scr").
std::string FileStem(std::string_view fileName);

}  // namespace gd
