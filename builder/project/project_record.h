// The project record and its media item records as the project file stores
// them, and the item settings the builder keeps beside its media list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "package/settings_table.h"

namespace gd {

inline constexpr std::string_view kDefaultLanguage = "Default (English)";
inline constexpr std::string_view kInstallDirWindows = "<Windows>\\";
inline constexpr std::string_view kInstallDirProgramFiles = "<Program Files>\\";

// One media item in file form. Members start at their zero values: a file
// that lacks an element leaves that member so.
struct ProjectItem {
  std::string filePath;
  int32_t stretchMode = 0;  // not used; written 0
  int32_t labelPosition = 0;
  int32_t labelFontColor = 0;
  int32_t labelSpacingX = 0;
  int32_t labelSpacingY = 0;
  int32_t labelBackgroundColor = 0;
  std::string labelFontName;
  int32_t labelFontStyle = 0;
  int32_t labelFontSize = 0;
  bool labelTransparent = false;
  bool labelAntialias = false;
  bool labelShadow = false;
  std::string labelText;
  int32_t imageDuration = 0;
  int32_t position = 0;
  int32_t videoPosition = 0;
  int32_t flashPosition = 0;
  std::string imageMask;
  std::string imageSound;
  int32_t imageEffect = 0;
  bool useTransitions = false;
  std::string transitionEffects;  // hexadecimal text
  int32_t transitionSpeed = 0;

  bool operator==(const ProjectItem&) const = default;
};

using TItemCollection = std::vector<ProjectItem>;

// The project record in file form, members at their zero values; NewProject()
// gives the values of a new project.
struct ProjectRecord {
  // The settings the package carries, one member per row of package/settings_table.h.
  GD_SETTINGS_COPIED_FROM_PROJECT(GD_SETTING_MEMBER)
  GD_SETTINGS_GRADIENT_ONLY(GD_SETTING_MEMBER)
  std::string mediaFiles;  // one path per line, each ended by CR LF
  std::string backgroundFile;
  bool gradient = false;
  bool backgroundTiled = false;
  bool backgroundStretched = false;
  bool backgroundCentred = false;
  std::string musicFiles;  // one path per line, each ended by CR LF
  std::string language;
  std::string effectSelection;  // hexadecimal text
  std::string title;
  std::string authorText;
  std::string website;
  std::string license;
  std::string readme;
  bool useLicense = false;
  bool useReadme = false;
  std::string defaultMask;
  std::string defaultEnterSound;
  std::string screensaverOutput;
  std::string setupOutput;
  bool runAfterBuild = false;
  bool installAfterBuild = false;
  bool addRemoveEntry = false;
  bool startMenuShortcuts = false;
  bool desktopShortcut = false;
  bool install = false;
  bool testInstall = false;
  std::string installDir;
  std::string installSubDir;
  std::string f1Url;
  std::string exitUrl;
  bool f1OpenUrl = false;
  bool exitOpenUrl = false;
  bool useWebBanner = false;
  bool useWebBannerLink = false;
  std::string webBanner;
  std::string webBannerLink;
  bool useExitBanner = false;
  bool useExitBannerLink = false;
  std::string exitBanner;
  std::string exitBannerLink;
  bool useLogo = false;
  std::string logoImage;
  int32_t logoPosition = 0;
  int32_t logoSpacingX = 0;
  int32_t logoSpacingY = 0;
  uint32_t logoTransparentColor = 0;
  bool useCustomIcon = false;
  std::string customIcon;
  std::string previewImage;
  bool showBanner = false;
  bool bannerTransparent = false;
  bool bannerAntialias = false;
  bool bannerShadow = false;
  int32_t bannerPosition = 0;
  int32_t bannerSpacing = 0;
  int32_t bannerColor = 0;
  int32_t bannerBackground = 0;
  int32_t bannerFontStyle = 0;
  int32_t bannerFontSize = 0;
  std::string bannerText;
  std::string bannerFontName;
  TItemCollection mediaItems;

  bool operator==(const ProjectRecord&) const = default;

  // The record of a new project.
  static ProjectRecord NewProject();
};

// Item settings in memory form, one per media list entry, starting at the
// values a newly added item gets. -1 in an integer field means not set.
struct ItemSetting {
  int32_t labelPosition = -1;
  int32_t labelFontColor = 0xFFFFFF;
  int32_t labelSpacingX = 50;
  int32_t labelSpacingY = 50;
  int32_t labelBackgroundColor = 0;
  std::string labelFontName;
  int32_t labelFontStyle = -1;
  int32_t labelFontSize = -1;
  std::string labelText;
  int32_t labelTransparent = 1;  // 1 true, 0 false, -1 not set
  int32_t labelAntialias = 1;
  int32_t labelShadow = 1;
  int32_t imageDuration = -1;
  int32_t position = -1;
  std::string imageMask;
  std::string imageSound;
  int32_t imageEffect = 0;
  int32_t videoPosition = -1;
  int32_t flashPosition = -1;
  uint8_t useTransitions = 0;
  std::string transitionEffects;  // selection bytes (effect numbers)
  int32_t transitionSpeed = -1;

  bool operator==(const ItemSetting&) const = default;
};

using TItemSettingsArray = std::vector<ItemSetting>;

// File form and memory form of one item. A label flag is true when non-zero.
ProjectItem ToFileForm(const ItemSetting& s, const std::string& filePath);
ItemSetting ToMemoryForm(const ProjectItem& item);

}  // namespace gd
