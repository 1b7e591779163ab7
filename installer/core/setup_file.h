// What a setup program carries behind its own code, found from the file's end:
// the compiled screensaver to install, the setup texts and the setup record.
// The file is outside input: every length and offset is checked against it
// before anything is read or allocated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "package/setup_record.h"

namespace gd {

struct SetupContents {
  SetupRecord record;
  int64_t stubSize = 0;  // the installer's own bytes at the start of the file
  int64_t screensaverOffset = 0;
  int64_t screensaverSize = 0;
  std::string readme;        // code-page text; empty when the setup has none
  std::string languageData;  // translation table text; empty for English
  std::string authorText;    // from the embedded screensaver's package
};

enum class SetupDamage {
  kUnreadable,       // the file cannot be opened or read
  kNoSetupData,      // too short for the record, or no magic behind it
  kBadLengths,       // the record's lengths do not fit the file
  kBadScreensaver,   // the embedded screensaver's package is damaged
};

// A sentence for the user about the damage (English: the setup's language data
// cannot be trusted once the file is damaged).
std::string_view SetupDamageMessage(SetupDamage damage);

using SetupReadResult = std::variant<SetupContents, SetupDamage>;

// Reads the setup file at `path`. The embedded screensaver's package is opened
// and checked, so a setup that reads here installs a screensaver that runs.
SetupReadResult ReadSetup(const std::filesystem::path& path);

}  // namespace gd
