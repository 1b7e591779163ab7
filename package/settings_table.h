// The settings a screensaver carries from the project to the runtime, in one
// table. A row names the member, which is spelt the same in the project record,
// the package trailer and the runtime's loaded settings, its type, the stored
// value under which the runtime keeps the user's own choice (nullptr: the user
// cannot change it) and the runtime's value before it reads a package. The
// records declare their members and derive the copies between them from these
// rows, so a setting added here reaches every record at once.
//
// Two settings of the runtime are no rows: the default effect selection travels
// in the text block (hexadecimal text in the project, bytes in the package), and
// the choice of the user's own playlist exists only in the runtime.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// The builder copies these unchanged from the project's member of that name.
#define GD_SETTINGS_COPIED_FROM_PROJECT(X)                                     \
  X(seconds, int32_t, "Seconds", 5)                                            \
  X(order, int32_t, "DisplayOrder", 0) /* 0 sequential, 1 random, 2 shuffle */ \
  X(stretchMode, int32_t, "Stretch", 0)                                        \
  X(desktopStart, bool, "DesktopStart", false)                                 \
  X(splashStart, bool, nullptr, false)                                         \
  X(loop, bool, "Loop", false)                                                 \
  X(mute, bool, "Mute", false)                                                 \
  X(shuffle, bool, "ShuffleMelody", false)                                     \
  X(playOneRandom, bool, "PlayOneRandom", false)                               \
  X(muteVideo, bool, nullptr, false)                                           \
  X(allowUserPlaylist, bool, nullptr, false)                                   \
  X(exitOnMouseMove, bool, "ExitMouseMove", true)                              \
  X(exitOnMouseButton, bool, "ExitMouseButton", true)                          \
  X(exitOnKeyboard, bool, "ExitKeyboard", true)                                \
  X(exitOnEscape, bool, "ExitESC", true)                                       \
  X(disableTwoMonitors, bool, "DisableTwoMonitors", false)                     \
  X(allowSetWallpaper, bool, nullptr, false)                                   \
  X(hideGeneralPage, bool, nullptr, false)                                     \
  X(hidePositionPage, bool, nullptr, false)                                    \
  X(hideEffectsPage, bool, nullptr, false)                                     \
  X(hideSoundPage, bool, nullptr, false)                                       \
  X(hideBehaviorPage, bool, nullptr, false)                                    \
  X(effectSpeed, int32_t, "EffectSpeed", 5)                                    \
  X(backgroundColor1, int32_t, nullptr, 0)                                     \
  X(gradientNumber, int32_t, nullptr, 1)                                       \
  X(desktopAsBackground, bool, nullptr, false)

// The project holds these too, but without a gradient the second colour and the
// random choices do not apply (TrailerSettings).
#define GD_SETTINGS_GRADIENT_ONLY(X)       \
  X(backgroundColor2, int32_t, nullptr, 0) \
  X(randomColor, bool, nullptr, false)     \
  X(randomGradient, bool, nullptr, false)  \
  X(randomForEachImage, bool, nullptr, false)

// The builder works the background mode out from the page's three radio buttons
// (TrailerSettings). It offers no logo and no presentation mode and writes those
// as 0; the runtime still follows whatever a package holds.
#define GD_SETTINGS_NOT_IN_PROJECT(X)                                      \
  X(backgroundMode, int32_t, nullptr, 2) /* 0 tile, 1 stretch, 2 centre */ \
  X(logoPosition, int32_t, nullptr, 0)                                     \
  X(logoSpacingX, int32_t, nullptr, 0)                                     \
  X(logoSpacingY, int32_t, nullptr, 0)                                     \
  X(logoTransparentColor, int32_t, nullptr, 0)                             \
  X(presentation, bool, nullptr, false) /* may run as a presentation program */

#define GD_PACKAGE_SETTINGS(X)       \
  GD_SETTINGS_COPIED_FROM_PROJECT(X) \
  GD_SETTINGS_GRADIENT_ONLY(X)       \
  GD_SETTINGS_NOT_IN_PROJECT(X)

// A row as a member of a record: at its zero value (the package trailer, the
// project record, whose new projects get their values from NewProject), or at
// the value the runtime holds before it reads a package.
#define GD_SETTING_MEMBER(member, type, stored, runtimeValue) type member{};
#define GD_RUNTIME_SETTING_MEMBER(member, type, stored, runtimeValue) type member = runtimeValue;

// A media item's settings. These the builder's item settings, the project's
// item record and the package's item entry all hold with one type.
#define GD_ITEM_SETTINGS_EVERYWHERE(X)      \
  X(labelPosition, int32_t, nullptr)        \
  X(labelFontColor, int32_t, nullptr)       \
  X(labelSpacingX, int32_t, nullptr)        \
  X(labelSpacingY, int32_t, nullptr)        \
  X(labelBackgroundColor, int32_t, nullptr) \
  X(labelFontName, std::string, nullptr)    \
  X(labelFontStyle, int32_t, nullptr)       \
  X(labelFontSize, int32_t, nullptr)        \
  X(labelText, std::string, nullptr)        \
  X(imageDuration, int32_t, nullptr)        \
  X(imageEffect, int32_t, nullptr)

// Numbers (1 set, 0 clear, -1 not set) in the item settings and the entry; the
// project file keeps only set or clear, so ToFileForm and ToMemoryForm convert.
#define GD_ITEM_LABEL_FLAGS(X)          \
  X(labelTransparent, int32_t, nullptr) \
  X(labelAntialias, int32_t, nullptr)   \
  X(labelShadow, int32_t, nullptr)

// Only the builder's two forms hold these; the entry gets one size-and-position
// code, mask and sound indexes and a transition speed only where the item's own
// transitions are used (EntryFor).
#define GD_ITEM_SETTINGS_OF_THE_BUILDER(X) \
  X(position, int32_t, nullptr)            \
  X(videoPosition, int32_t, nullptr)       \
  X(flashPosition, int32_t, nullptr)       \
  X(imageMask, std::string, nullptr)       \
  X(imageSound, std::string, nullptr)      \
  X(transitionSpeed, int32_t, nullptr)

namespace gd {

// One row between two records: the same setting in each.
template <class T, class From, class To>
struct SettingLink {
  using Value = T;
  T From::*from;
  T To::*to;
  const char* storedName;
};

#define GD_SETTING_LINK(member, type, stored, ...) \
  SettingLink<type, From, To>{&From::member, &To::member, stored},

// Every row of the table, as links between two records that hold them all.
template <class From, class To>
constexpr auto PackageSettingLinks() {
  return std::tuple{GD_PACKAGE_SETTINGS(GD_SETTING_LINK)};
}

// The rows the builder copies unchanged from the project.
template <class From, class To>
constexpr auto CopiedFromProjectLinks() {
  return std::tuple{GD_SETTINGS_COPIED_FROM_PROJECT(GD_SETTING_LINK)};
}

// The item settings the package's item entry takes unchanged.
template <class From, class To>
constexpr auto ItemEntryLinks() {
  return std::tuple{GD_ITEM_SETTINGS_EVERYWHERE(GD_SETTING_LINK) GD_ITEM_LABEL_FLAGS(GD_SETTING_LINK)};
}

// The item settings the project's item record and the builder's item settings
// hold with one type.
template <class From, class To>
constexpr auto ProjectItemLinks() {
  return std::tuple{GD_ITEM_SETTINGS_EVERYWHERE(GD_SETTING_LINK) GD_ITEM_SETTINGS_OF_THE_BUILDER(GD_SETTING_LINK)};
}

#undef GD_SETTING_LINK

// Calls visit(link) for each link, in table order.
template <class Links, class Visit>
constexpr void ForEachLink(const Links& links, Visit&& visit) {
  std::apply([&](const auto&... link) { (visit(link), ...); }, links);
}

// Copies every linked member from one record to the other.
template <class Links, class From, class To>
void CopyLinked(const Links& links, const From& from, To& to) {
  ForEachLink(links, [&](const auto& link) { to.*link.to = from.*link.from; });
}

}  // namespace gd
