/*
 * Turns a project record into the pieces a package is made of: the media items with their
 * settings, the trailer, the texts and one entry per item. BuildItems runs first for the media,
 * since EntryFor works on the items it returns. The functions share no state and each returns a
 * new value, so the project is left unchanged. Offsets, sizes and counts are not worked out here.
 */
#include "builder/compile/package_settings.h"

#include <array>
#include <filesystem>

#include "package/ascii_case.h"
#include "package/media_kind.h"
#include "builder/project/effect_selection.h"
#include "builder/project/project_pages.h"
#include "package/settings_table.h"

namespace gd {

std::vector<BuildItem> BuildItems(const ProjectRecord& project) {
  std::vector<BuildItem> items;
  const auto lines = SplitLines(project.mediaFiles);
  for (size_t i = 0; i < lines.size(); ++i) {
    BuildItem item{std::string(lines[i]), ItemSetting{}};
    // Records are matched by position and path together, not searched for. With lines a.jpg, b.jpg
    // and records b.jpg, a.jpg, both items get new-item values.
    if (i < project.mediaItems.size() && project.mediaItems[i].filePath == lines[i])
      item.settings = ToMemoryForm(project.mediaItems[i]);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::string> MusicFiles(const ProjectRecord& project) {
  return LinesOf(project.musicFiles);
}

PackageTrailer TrailerSettings(const ProjectRecord& p) {
  PackageTrailer t;
  // The copy comes first so that the assignments below have the last word on the fields they set.
  CopyLinked(CopiedFromProjectLinks<ProjectRecord, PackageTrailer>(), p, t);
  // Without a gradient the page still holds a second colour and the random
  // choices, but the background is one plain colour.
  t.backgroundColor2 = p.gradient ? p.backgroundColor2 : p.backgroundColor1;
  t.randomColor = p.randomColor && p.gradient;
  t.randomGradient = p.randomGradient && p.gradient;
  t.randomForEachImage = p.randomForEachImage && p.gradient;
  // The three radio buttons become one mode; tile wins, then stretch.
  t.backgroundMode = p.backgroundTiled ? 0 : p.backgroundStretched ? 1 : 2;
  // The builder offers no logo, exit banner, web banner or presentation mode:
  // their fields stay 0 and empty.
  return t;
}

std::string PackageTitle(const ProjectRecord& project) {
  return project.title.empty() ? std::string(kUntitledTitle) : project.title;
}

std::string IncludedReadme(const ProjectRecord& project) {
  return project.useReadme ? project.readme : std::string();
}

PackageTexts TextsFor(const ProjectRecord& project, std::string languageData) {
  PackageTexts texts;
  texts.texts[PackageTexts::kTitle] = PackageTitle(project);
  texts.texts[PackageTexts::kAuthorText] = project.authorText;
  texts.texts[PackageTexts::kWebsite] = project.website;
  texts.texts[PackageTexts::kReadme] = IncludedReadme(project);
  texts.texts[PackageTexts::kEffectSelection] = HexToSelection(project.effectSelection);
  texts.texts[PackageTexts::kLanguageData] = std::move(languageData);
  return texts;
}

ItemEntry EntryFor(const BuildItem& item, int32_t maskIndex, int32_t soundIndex) {
  const ItemSetting& s = item.settings;
  ItemEntry e;
  e.extension = LowerExtension(item.path);
  CopyLinked(ItemEntryLinks<ItemSetting, ItemEntry>(), s, e);
  // -1 means not set, and the first position that is set wins: position -1, videoPosition 3 and
  // flashPosition 5 give 3. With the first two unset, flashPosition is taken even when it is -1.
  e.sizeAndPosition = s.position != -1 ? s.position : s.videoPosition != -1 ? s.videoPosition : s.flashPosition;
  e.maskIndex = maskIndex;
  e.soundIndex = soundIndex;
  e.effectSelection = s.useTransitions ? s.transitionEffects : std::string();
  // -1 goes with the empty effect selection above when the item has no transitions of its own.
  e.transitionSpeed = s.useTransitions ? s.transitionSpeed : -1;
  return e;
}

std::string LowerExtension(const std::string& path) {
  // Project paths are Windows paths; take the extension after the last folder.
  const size_t name = path.find_last_of("/\\:");
  const std::string_view file = name == std::string::npos ? std::string_view(path)
                                                          : std::string_view(path).substr(name + 1);
  // Searching only the file name keeps a folder's dot out: "C:\a.b\c" gives an empty string,
  // "C:\pics\Photo.JPG" gives ".jpg".
  const size_t dot = file.rfind('.');
  return dot == std::string_view::npos ? std::string() : LowerAscii(file.substr(dot));
}

bool IsVideoOrFlash(const std::string& path) { return IsVideoOrFlash(MediaKindOf(path)); }

}  // namespace gd
