// The fixed-size records of a compiled screensaver's package, and their exact
// byte layouts. Every record is encoded and decoded field by field at its offset.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "package/settings_table.h"

namespace gd {

// The value that means "no colour".
inline constexpr int32_t kNoColor = 0x1FFFFFFF;

// The package ends with this, without terminator.
inline constexpr std::string_view kPackageMagic = "GDPACKMARK";
inline constexpr size_t kMagicSize = 10;

// Trailer, written just before the magic.
struct PackageTrailer {
  static constexpr size_t kSize = 220;

  // Where the package's blocks are and what they hold.
  int32_t totalSize = 0;  // package start to end of file, 230 included
  int32_t itemCount = 0;
  int32_t musicCount = 0;
  int32_t maskCount = 0;
  int32_t itemsBlockSize = 0;
  int32_t backgroundStoredSize = 0;
  int32_t backgroundUnpackedSize = 0;
  int32_t masksBlockSize = 0;
  int32_t previewSize = 0;
  int32_t musicBlockSize = 0;
  int32_t textBlockSize = 0;
  int32_t webBannerSize = 0;
  int32_t flashBlockSize = 0;
  int32_t exitBannerStoredSize = 0;
  int32_t exitBannerUnpackedSize = 0;
  int32_t logoUnpackedSize = 0;
  int32_t logoStoredSize = 0;
  int32_t soundsBlockSize = 0;
  int32_t soundCount = 0;
  std::string backgroundExtension;  // 5-byte extension fields
  std::string exitBannerExtension;
  std::string logoExtension;
  // The settings, one member per row of package/settings_table.h.
  GD_PACKAGE_SETTINGS(GD_SETTING_MEMBER)

  using Bytes = std::array<uint8_t, kSize>;
  Bytes Encode() const;
  static PackageTrailer Decode(std::span<const uint8_t, kSize> bytes);
};

// Where a member's bytes are: the first fields of every member entry.
struct StoredPlace {
  int32_t dataOffset = 0;  // from the package start (music: from the start of the music block)
  int32_t unpackedSize = 0;
  int32_t storedSize = 0;  // 0: stored raw
};

// One per media item.
struct ItemEntry : StoredPlace {
  static constexpr size_t kSize = 840;

  std::string extension;  // 8-byte field, lower case
  int32_t labelPosition = 0;
  int32_t labelFontColor = 0;
  int32_t labelSpacingX = 0;
  int32_t labelSpacingY = 0;
  int32_t labelBackgroundColor = 0;
  std::string labelFontName;  // short string
  int32_t labelFontStyle = 0;
  int32_t labelFontSize = 0;
  std::string labelText;  // short string
  int32_t labelTransparent = -1;
  int32_t labelAntialias = -1;
  int32_t labelShadow = -1;
  int32_t imageDuration = 0;
  int32_t sizeAndPosition = -1;
  int32_t maskIndex = -1;
  int32_t soundIndex = -1;
  int32_t imageEffect = 0;
  std::string effectSelection;  // short string
  int32_t transitionSpeed = -1;

  using Bytes = std::array<uint8_t, kSize>;
  Bytes Encode() const;
  static ItemEntry Decode(std::span<const uint8_t, kSize> bytes);
};

struct MaskEntry : StoredPlace {
  static constexpr size_t kSize = 16;

  uint8_t pictureType = 0;  // 0 bitmap or other, 1 PNG, 2 GIF

  using Bytes = std::array<uint8_t, kSize>;
  Bytes Encode() const;
  static MaskEntry Decode(std::span<const uint8_t, kSize> bytes);
};

struct SoundEntry : StoredPlace {
  static constexpr size_t kSize = 20;

  std::string extension;  // at most 4 characters, upper case

  using Bytes = std::array<uint8_t, kSize>;
  Bytes Encode() const;
  static SoundEntry Decode(std::span<const uint8_t, kSize> bytes);
};

struct MusicEntry : StoredPlace {
  static constexpr size_t kSize = 840;

  std::string extension;  // 8-byte field, lower case

  using Bytes = std::array<uint8_t, kSize>;
  Bytes Encode() const;
  static MusicEntry Decode(std::span<const uint8_t, kSize> bytes);
};

// The text block: twelve counted strings.
struct PackageTexts {
  enum Index : size_t {
    kTitle = 0,
    kAuthorText = 1,
    kWebsite = 2,
    kExitLink = 5,
    kWebBannerLink = 6,
    kExitBannerLink = 7,
    kReadme = 9,
    kEffectSelection = 10,
    kLanguageData = 11,
  };
  static constexpr size_t kCount = 12;
  static constexpr size_t kMaxLength = 65535;

  std::array<std::string, kCount> texts;

  // Texts longer than a counted string can hold are cut to 65,535 bytes.
  std::string Encode() const;
  // Returns false when the block is too short for twelve strings.
  static bool Decode(std::span<const uint8_t> block, PackageTexts& out);
};

}  // namespace gd
