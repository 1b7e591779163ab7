// The project record and its media item records as the project file stores
// them, and the item settings the builder keeps beside its media list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

inline constexpr std::string_view kDefaultLanguage = "Default (English)";
inline constexpr std::string_view kInstallDirWindows = "<Windows>\\";
inline constexpr std::string_view kInstallDirProgramFiles = "<Program Files>\\";

// One media item in file form. Members start at their zero values: a file
// that lacks an element leaves that member so.
struct ProjectItem {
  std::string FilePath;
  int32_t StretchMode = 0;  // not used; written 0
  int32_t LabelPosition = 0;
  int32_t LabelFontColor = 0;
  int32_t LabelSpacingX = 0;
  int32_t LabelSpacingY = 0;
  int32_t LabelBackgroundColor = 0;
  std::string LabelFontName;
  int32_t LabelFontStyle = 0;
  int32_t LabelFontSize = 0;
  bool LabelTransparent = false;
  bool LabelAntialias = false;
  bool LabelShadow = false;
  std::string LabelText;
  int32_t ImageDuration = 0;
  int32_t Position = 0;
  int32_t VideoPosition = 0;
  int32_t FlashPosition = 0;
  std::string ImageMask;
  std::string ImageSound;
  int32_t ImageEffect = 0;
  bool UseTransitions = false;
  std::string TransitionEffects;  // hexadecimal text
  int32_t TransitionSpeed = 0;

  bool operator==(const ProjectItem&) const = default;
};

using TItemCollection = std::vector<ProjectItem>;

// The project record in file form, members at their zero values; NewProject()
// gives the values of a new project.
struct ProjectRecord {
  std::string Files;  // one path per line, each ended by CR LF
  int32_t StretchMode = 0;
  bool DesktopStart = false;
  bool SplashStart = false;
  int32_t Seconds = 0;
  int32_t Order = 0;
  std::string BgFile;
  int32_t BgColor1 = 0;
  int32_t BgColor2 = 0;
  bool Gradient = false;
  int32_t GradientNum = 0;
  bool RandomColor = false;
  bool RandomGradient = false;
  bool RandomForEachImage = false;
  bool BgImageTile = false;
  bool BgImageStretch = false;
  bool BgImageCenter = false;
  bool DesktopAsBackground = false;
  std::string Mdfile;  // one path per line, each ended by CR LF
  bool Shuffle = false;
  bool PlayOneRandom = false;
  bool ExitMouseMove = false;
  bool ExitMouseButton = false;
  bool ExitKeyboard = false;
  bool ExitESC = false;
  bool DisableTwoMonitors = false;
  bool AllowSetWallpaper = false;
  bool HideUIGeneral = false;
  bool HideUIPosition = false;
  bool HideUIEffects = false;
  bool HideUISound = false;
  bool HideUIBehavior = false;
  std::string SelectedLanguage;
  bool Loop = false;
  bool Mute = false;
  bool MuteVideo = false;
  bool AllowUserPlayList = false;
  std::string Effect;  // hexadecimal text
  int32_t EffectSpeed = 0;
  std::string SSTitle;
  std::string SSText;
  std::string SSWeb;
  std::string License;
  std::string Readme;
  bool UseLicense = false;
  bool UseReadme = false;
  std::string DefaultMask;
  std::string DefaultEnterSound;
  std::string Output;
  std::string Outputx;
  bool Execute = false;
  bool InstallWin = false;
  bool AddRemove = false;
  bool StartMenu = false;
  bool DesktopShortcuts = false;
  bool Install = false;
  bool TestInstall = false;
  std::string InstallDir;
  std::string InstallSubDir;
  std::string F1URL;
  std::string ExitURL;
  bool F1OpenURL = false;
  bool ExitOpenURL = false;
  bool UseWebBanner = false;
  bool UseWebBannerLink = false;
  std::string WebBanner;
  std::string WebBannerLink;
  bool UseExitBanner = false;
  bool UseExitBannerLink = false;
  std::string ExitBanner;
  std::string ExitBannerLink;
  bool UseLogo = false;
  std::string LogoImage;
  int32_t LogoPosition = 0;
  int32_t LogoSpacingX = 0;
  int32_t LogoSpacingY = 0;
  uint32_t LogoTransparentColor = 0;
  bool UseCustomIcon = false;
  std::string CustomIcon;
  std::string PreviewImage;
  bool ShowBanner = false;
  bool BannerTransparent = false;
  bool BannerAntialias = false;
  bool BannerShadow = false;
  int32_t BannerPos = 0;
  int32_t BannerSpacing = 0;
  int32_t BannerColor = 0;
  int32_t BannerBg = 0;
  int32_t BannerFontStyle = 0;
  int32_t BannerFontSize = 0;
  std::string BannerText;
  std::string BannerFontName;
  TItemCollection MediaItems;

  bool operator==(const ProjectRecord&) const = default;

  // The record of a new project.
  static ProjectRecord NewProject();
};

// Item settings in memory form, one per media list entry, starting at the
// values a newly added item gets. -1 in an integer field means not set.
struct ItemSetting {
  int32_t LabelPosition = -1;
  int32_t LabelFontColor = 0xFFFFFF;
  int32_t LabelSpacingX = 50;
  int32_t LabelSpacingY = 50;
  int32_t LabelBackgroundColor = 0;
  std::string LabelFontName;
  int32_t LabelFontStyle = -1;
  int32_t LabelFontSize = -1;
  std::string LabelText;
  int32_t LabelTransparent = 1;  // 1 true, 0 false, -1 not set
  int32_t LabelAntialias = 1;
  int32_t LabelShadow = 1;
  int32_t ImageDuration = -1;
  int32_t Position = -1;
  std::string ImageMask;
  std::string ImageSound;
  int32_t ImageEffect = 0;
  int32_t VideoPosition = -1;
  int32_t FlashPosition = -1;
  uint8_t UseTransitions = 0;
  std::string TransitionEffects;  // selection bytes (effect numbers)
  int32_t TransitionSpeed = -1;

  bool operator==(const ItemSetting&) const = default;
};

using TItemSettingsArray = std::vector<ItemSetting>;

// File form and memory form of one item. A label flag is true when non-zero.
ProjectItem ToFileForm(const ItemSetting& s, const std::string& filePath);
ItemSetting ToMemoryForm(const ProjectItem& item);

}  // namespace gd
