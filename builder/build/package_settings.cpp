/*
 * Turns a project record into the parts a package is written from: the ordered media items, the
 * trailer of settings, the block of texts and the entry of an item. The functions share no state
 * and only read the record they are given. Where one setting governs another, as the gradient
 * switch does the second colour, the dependency is settled here, so the package receives the
 * effective value and not the stored one. BuildItems pairs a path with its settings, and EntryFor
 * takes such a pair together with its mask and sound index.
 */
#include "builder/build/package_settings.h"

#include <array>
#include <filesystem>

#include "package/ascii_case.h"
#include "builder/project/effect_selection.h"
#include "builder/project/project_pages.h"

namespace gd {

std::vector<BuildItem> BuildItems(const ProjectRecord& project) {
  std::vector<BuildItem> items;
  const auto lines = SplitLines(project.Files);
  for (size_t i = 0; i < lines.size(); ++i) {
    BuildItem item{lines[i], ItemSetting{}};
    // Settings are matched by position and then confirmed by path, with the size check first
    // because MediaItems may be shorter than the file list. With three files and two records, the
    // third item keeps the default settings. A record at another position is not searched for.
    if (i < project.MediaItems.size() && project.MediaItems[i].FilePath == lines[i])
      item.settings = ToMemoryForm(project.MediaItems[i]);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::string> MusicFiles(const ProjectRecord& project) {
  return SplitLines(project.Mdfile);
}

PackageTrailer TrailerSettings(const ProjectRecord& p) {
  PackageTrailer t;
  t.Seconds = p.Seconds;
  t.Order = p.Order;
  t.BgColor1 = p.BgColor1;
  // Without a gradient both colours are equal: BgColor1 0x0000FF and BgColor2 0x00FF00 give
  // 0x0000FF twice.
  t.BgColor2 = p.Gradient ? p.BgColor2 : p.BgColor1;
  t.GradientNum = p.GradientNum;
  // Tile outranks stretch: both set gives 0, stretch alone 1, neither 2.
  t.backgroundMode = p.BgImageTile ? 0 : p.BgImageStretch ? 1 : 2;
  t.DesktopAsBackground = p.DesktopAsBackground;
  // The three random flags count only with a gradient; otherwise they are cleared even if the
  // project has them set.
  t.RandomColor = p.RandomColor && p.Gradient;
  t.RandomGradient = p.RandomGradient && p.Gradient;
  t.RandomForEachImage = p.RandomForEachImage && p.Gradient;
  t.StretchMode = p.StretchMode;
  t.Loop = p.Loop;
  t.Mute = p.Mute;
  t.Shuffle = p.Shuffle;
  t.DesktopStart = p.DesktopStart;
  t.SplashStart = p.SplashStart;
  t.MuteVideo = p.MuteVideo;
  t.AllowUserPlayList = p.AllowUserPlayList;
  t.PlayOneRandom = p.PlayOneRandom;
  t.ExitMouseMove = p.ExitMouseMove;
  t.ExitMouseButton = p.ExitMouseButton;
  t.ExitKeyboard = p.ExitKeyboard;
  t.ExitESC = p.ExitESC;
  t.DisableTwoMonitors = p.DisableTwoMonitors;
  t.AllowSetWallpaper = p.AllowSetWallpaper;
  t.HideUIGeneral = p.HideUIGeneral;
  t.HideUIPosition = p.HideUIPosition;
  t.HideUIEffects = p.HideUIEffects;
  t.HideUISound = p.HideUISound;
  t.HideUIBehavior = p.HideUIBehavior;
  t.EffectSpeed = p.EffectSpeed;
  // The builder offers no logo, exit banner, web banner or presentation mode:
  // their fields stay 0 and empty.
  return t;
}

std::string PackageTitle(const ProjectRecord& project) {
  return project.SSTitle.empty() ? std::string(kUntitledTitle) : project.SSTitle;
}

std::string IncludedReadme(const ProjectRecord& project) {
  return project.UseReadme ? project.Readme : std::string();
}

PackageTexts TextsFor(const ProjectRecord& project, std::string languageData) {
  PackageTexts texts;
  texts.texts[PackageTexts::kTitle] = PackageTitle(project);
  texts.texts[PackageTexts::kAuthorText] = project.SSText;
  texts.texts[PackageTexts::kWebsite] = project.SSWeb;
  texts.texts[PackageTexts::kReadme] = IncludedReadme(project);
  // The project keeps the selection as hex text, two digits a byte: "01020A" becomes the bytes 1,
  // 2 and 10.
  texts.texts[PackageTexts::kEffectSelection] = HexToSelection(project.Effect);
  texts.texts[PackageTexts::kLanguageData] = std::move(languageData);
  return texts;
}

ItemEntry EntryFor(const BuildItem& item, int32_t maskIndex, int32_t soundIndex) {
  const ItemSetting& s = item.settings;
  ItemEntry e;
  e.extension = LowerExtension(item.path);
  e.LabelPosition = s.LabelPosition;
  e.LabelFontColor = s.LabelFontColor;
  e.LabelSpacingX = s.LabelSpacingX;
  e.LabelSpacingY = s.LabelSpacingY;
  e.LabelBackgroundColor = s.LabelBackgroundColor;
  e.LabelFontName = s.LabelFontName;
  e.LabelFontStyle = s.LabelFontStyle;
  e.LabelFontSize = s.LabelFontSize;
  e.LabelText = s.LabelText;
  e.LabelTransparent = s.LabelTransparent;
  e.LabelAntialias = s.LabelAntialias;
  e.LabelShadow = s.LabelShadow;
  e.ImageDuration = s.ImageDuration;
  // The first position that is not -1 wins, in this order. Position -1, VideoPosition 2 and
  // FlashPosition 0 give 2; if all three are -1, the result is -1.
  e.sizeAndPosition = s.Position != -1 ? s.Position : s.VideoPosition != -1 ? s.VideoPosition : s.FlashPosition;
  e.maskIndex = maskIndex;
  e.soundIndex = soundIndex;
  e.ImageEffect = s.ImageEffect;
  // With UseTransitions off, the item's stored effects and speed are dropped for an empty
  // selection and -1.
  e.effectSelection = s.UseTransitions ? s.TransitionEffects : std::string();
  e.transitionSpeed = s.UseTransitions ? s.TransitionSpeed : -1;
  return e;
}

std::string LowerExtension(const std::string& path) {
  // Project paths are Windows paths; take the extension after the last folder.
  const size_t name = path.find_last_of("/\\:");
  // Cutting off the folders first keeps a dot in a folder name from counting: "C:\my.pics\photo"
  // has no extension.
  const std::string_view file = name == std::string::npos ? std::string_view(path)
                                                          : std::string_view(path).substr(name + 1);
  const size_t dot = file.rfind('.');
  // The dot is part of the result, so "A.B.JPG" gives ".jpg".
  return dot == std::string_view::npos ? std::string() : LowerAscii(file.substr(dot));
}

// Judges by the extension alone, without opening the file. The entries of kKinds must be lower
// case and start with a dot, as LowerExtension returns them.
bool IsVideoOrFlash(const std::string& path) {
  static constexpr std::array<std::string_view, 7> kKinds = {".avi", ".mpg", ".mpeg", ".wmv",
                                                             ".asf", ".swf", ".fla"};
  const std::string ext = LowerExtension(path);
  for (auto k : kKinds)
    if (ext == k) return true;
  return false;
}

}  // namespace gd
