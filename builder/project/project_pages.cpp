#include "builder/project/project_pages.h"

#include <algorithm>
#include <cmath>

#include "package/ascii_case.h"
#include "builder/project/effect_selection.h"
#include "builder/project/property_table.h"

namespace gd {

namespace {

// One member pointer from the table both reads and writes, as the two records have the same type.
// Properties with another role stay untouched in `to`, so the callers must set those themselves.
void CopyEditedSettings(const ProjectRecord& from, ProjectRecord& to) {
  for (const auto& p : ProjectProperties()) {
    if (p.role != Role::kEdited) continue;
    std::visit([&](auto ProjectRecord::*field) { to.*field = from.*field; }, p.field);
  }
}

// The effect list checks each known effect at most once, in list order.
std::string CheckableEffects(std::string_view selection) {
  // Slot 0 is unused, so an effect number is its own index. Bytes 3, 1, 3 come out as 1, 3: the
  // flags drop the duplicate and the second loop restores list order.
  std::vector<bool> checked(kEffectCount + 1);
  for (char c : selection) {
    // Where char is signed, a byte above 127 would turn negative without this cast.
    const auto n = static_cast<unsigned char>(c);
    if (n >= 1 && n <= kEffectCount) checked[n] = true;
  }
  std::string effects;
  for (int n = 1; n <= kEffectCount; ++n)
    if (checked[n]) effects.push_back(static_cast<char>(n));
  return effects;
}

}  // namespace

ProjectPages ProjectPages::NewProject() {
  ProjectPages pages;
  pages.effects = AllEffects();
  pages.edited = ProjectRecord::NewProject();
  return pages;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Seconds are limited to a billion either way before the cast, which keeps them within int32_t;
// 2.5 then becomes 2, and 0.4 becomes 0 and is raised to 1.
ProjectRecord Gather(const ProjectPages& pages) {
  ProjectRecord p;
  CopyEditedSettings(pages.edited, p);
  // Paths without settings get default ones, so the record has one item for each path, as Scatter
  // requires.
  for (size_t i = 0; i < pages.media.size(); ++i)
    p.mediaItems.push_back(ToFileForm(i < pages.items.size() ? pages.items[i] : ItemSetting{}, pages.media[i]));
  p.mediaFiles = JoinLines(pages.media);
  p.musicFiles = JoinLines(pages.music);
  p.stretchMode = ComposeSizeAndPosition(pages.size, pages.position);
  // The spin edit holds 1..60; rounding takes halves to even, as the platform's does.
  p.seconds = ClampSeconds(static_cast<int32_t>(std::nearbyint(std::clamp(pages.seconds, -1e9, 1e9))));
  p.effectSpeed = pages.effectSpeed;
  // Scatter accepts only 0 to 2, so -1 leaves the order choice of its target pages as it was.
  p.order = pages.order ? static_cast<int32_t>(*pages.order) : -1;
  p.effectSelection = SelectionToHex(pages.effects);
  p.gradientNumber = pages.gradientNum;
  p.language = pages.edited.language;
  return p;
}

bool Scatter(const ProjectRecord& project, const std::vector<std::string>& installedLanguages,
             ProjectPages& pages) {
  pages.media = LinesOf(project.mediaFiles);
  pages.items.assign(pages.media.size(), ItemSetting{});
  for (size_t i = 0; i < pages.media.size(); ++i) {
    if (i >= project.mediaItems.size()) return false;
    // An entry written for another file keeps the new-item values.
    if (project.mediaItems[i].filePath == pages.media[i]) pages.items[i] = ToMemoryForm(project.mediaItems[i]);
  }
  pages.music = LinesOf(project.musicFiles);
  CopyEditedSettings(project, pages.edited);
  pages.gradientNum = CheckedGradientNum(project.gradientNumber);
  const SizeAndPositionParts parts = DecomposeSizeAndPosition(project.stretchMode);
  if (parts.size) pages.size = *parts.size;
  if (parts.position) pages.position = *parts.position;
  pages.seconds = ClampSeconds(project.seconds);
  pages.effectSpeed = ClampEffectSpeed(project.effectSpeed);
  pages.edited.language = MatchLanguage(project.language, installedLanguages);
  if (project.order >= 0 && project.order <= 2) pages.order = static_cast<OrderChoice>(project.order);
  pages.effects = CheckableEffects(HexToSelection(project.effectSelection));
  return true;
}

int32_t ClampSeconds(int32_t seconds) { return std::clamp(seconds, kLeastProjectSeconds, kMostProjectSeconds); }

int32_t ClampEffectSpeed(int32_t speed) { return std::clamp(speed, 1, 10); }

// A number out of range falls back to 1, not to the nearest valid picture.
int32_t CheckedGradientNum(int32_t gradientNum) {
  return gradientNum >= 1 && gradientNum <= kGradientPictureCount ? gradientNum : 1;
}

int32_t ItemDuration(int32_t value, int32_t projectSeconds) { return value == projectSeconds ? -1 : value; }

std::string TitleWithAllowedCharacters(std::string_view title) {
  static constexpr std::string_view kForbidden = "\"*/:<>?\\|";
  std::string out(title);
  for (char& c : out)
    if (kForbidden.find(c) != std::string_view::npos) c = '_';
  return out;
}

// Must run after the flag has changed: if that cleared the last of the four, the same flag is set
// again.
void KeepOneExitCondition(ProjectRecord& s, bool ProjectRecord::*clicked) {
  if (!s.exitOnMouseMove && !s.exitOnMouseButton && !s.exitOnKeyboard && !s.exitOnEscape) s.*clicked = true;
}

// Returns the installed spelling, not the one passed in; the first match wins.
std::string MatchLanguage(std::string_view name, const std::vector<std::string>& installedLanguages) {
  for (const auto& installed : installedLanguages)
    if (EqualsNoCase(installed, name)) return installed;
  return std::string(kDefaultLanguage);
}

}  // namespace gd
