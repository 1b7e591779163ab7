// The record at the end of a setup package: what the installer stub installs
// and how. The file ends with this record and the package magic again.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace gd {

struct SetupRecord {
  static constexpr size_t kSize = 920;
  // Record plus the magic behind it.
  static constexpr int32_t kTailSize = 930;

  int32_t embeddedSize = 0;     // end of the installer stub to the end of the file
  std::string screensaverName;  // file name to install, at most 255 bytes
  std::string title;            // at most 31 bytes
  std::string website;          // at most 101 bytes
  bool AddRemove = false;
  bool StartMenu = false;
  bool DesktopShortcuts = false;
  int32_t textsSize = 0;  // readme + second text + language data
  int32_t readmeLength = 0;
  int32_t secondTextLength = 0;
  int32_t languageDataLength = 0;
  std::string systemFolder;  // short string: "<Windows>\" or "<Program Files>\"
  std::string subfolder;     // short string

  using Bytes = std::array<uint8_t, kSize>;
  // Texts longer than their fields are cut, leaving room for the terminator.
  Bytes Encode() const;
  static SetupRecord Decode(std::span<const uint8_t, kSize> bytes);
};

}  // namespace gd
