// The tail of a setup package: the setup texts and the record the installer
// stub reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "builder/project/project_record.h"
#include "package/setup_record.h"

namespace gd {

struct SetupTexts {
  std::string readme;        // empty when the readme is not included
  std::string languageData;  // first group only; empty for the default language
  std::string Joined() const { return readme + languageData; }
};

// `screensaverSize` is the compiled screensaver's length inside the setup.
SetupRecord MakeSetupRecord(const ProjectRecord& project, const std::filesystem::path& target,
                             int64_t screensaverSize, const SetupTexts& texts);

// The file name the installer gives the screensaver: the title, else the
// target's name, with ".scr". Characters that would lead out of the install
// folder become "_".
std::string SetupScreensaverName(const ProjectRecord& project, const std::filesystem::path& target);

}  // namespace gd
