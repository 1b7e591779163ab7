/*
 * Holds the constant tables that tie control ids to project settings and to tabs, and the two
 * rules applied to what the user enters. The accessors hand out spans over these tables, which
 * live as long as the program, so callers may keep them. ApplyBoxClick writes a box's setting
 * through its member pointer and reports the state to show. SecondsFromText turns typed text into
 * a value that ClampSeconds has held to its range.
 */
#include "builder/ui/pages/settings_controls.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "builder/ui/frame_ids.h"

namespace gd {

namespace {

using R = ProjectRecord;

// Each row names its setting by member pointer, so one handler can serve every box without a
// switch over ids.
constexpr SettingBox kOptionsBoxes[] = {
    {IDC_OPT_DESKTOP_START, &R::desktopStart},
    {IDC_OPT_SPLASH, &R::splashStart},
    {IDC_OPT_MUTE, &R::mute},
    {IDC_OPT_MUTE_VIDEO, &R::muteVideo},
    {IDC_OPT_LOOP, &R::loop},
    {IDC_OPT_SHUFFLE_MUSIC, &R::shuffle},
    {IDC_OPT_PLAY_ONE_RANDOM, &R::playOneRandom},
    {IDC_OPT_EXIT_MOUSE_MOVE, &R::exitOnMouseMove},
    {IDC_OPT_EXIT_MOUSE_BUTTON, &R::exitOnMouseButton},
    {IDC_OPT_EXIT_KEYBOARD, &R::exitOnKeyboard},
    {IDC_OPT_EXIT_ESCAPE, &R::exitOnEscape},
    {IDC_OPT_DISABLE_DUAL, &R::disableTwoMonitors},
    {IDC_OPT_WALLPAPER, &R::allowSetWallpaper},
    {IDC_OPT_HIDE_GENERAL, &R::hideGeneralPage},
    {IDC_OPT_HIDE_POSITION, &R::hidePositionPage},
    {IDC_OPT_HIDE_EFFECTS, &R::hideEffectsPage},
    {IDC_OPT_HIDE_SOUND, &R::hideSoundPage},
    {IDC_OPT_HIDE_BEHAVIOR, &R::hideBehaviorPage},
};

constexpr SettingPath kOptionsPaths[] = {
    {IDC_OPT_MASK, &R::defaultMask},
    {IDC_OPT_SOUND, &R::defaultEnterSound},
};

// Id and choice are paired explicitly, so neither the ids nor the enum values need to be
// consecutive or in the same order.
constexpr RadioChoice<OrderChoice> kOrderRadios[] = {
    {IDC_OPT_SEQUENTIAL, OrderChoice::kSequential},
    {IDC_OPT_RANDOM, OrderChoice::kRandom},
    {IDC_OPT_SHUFFLE, OrderChoice::kShuffle},
};

constexpr RadioChoice<SizeChoice> kSizeRadios[] = {
    {IDC_OPT_SIZE_RESIZE, SizeChoice::kResize},
    {IDC_OPT_SIZE_RESIZE_BIG, SizeChoice::kResizeIfTooBig},
    {IDC_OPT_SIZE_STRETCH, SizeChoice::kStretch},
    {IDC_OPT_SIZE_NONE, SizeChoice::kKeepSize},
};

constexpr RadioChoice<PositionChoice> kPositionRadios[] = {
    {IDC_OPT_POS_CENTER, PositionChoice::kCenter},
    {IDC_OPT_POS_RANDOM, PositionChoice::kRandom},
};

// Labels and group boxes are listed along with the inputs, because TabbedPage shows, hides and
// moves just the controls named in these arrays. One left out would stay visible on every tab.
constexpr int kGeneralTab[] = {IDC_OPT_SECONDS_LABEL, IDC_OPT_SECONDS,       IDC_OPT_SECONDS_SPIN,
                               IDC_OPT_SECONDS_UNIT,  IDC_OPT_ORDER_GROUP,   IDC_OPT_SEQUENTIAL,
                               IDC_OPT_RANDOM,        IDC_OPT_SHUFFLE,       IDC_OPT_STARTUP_GROUP,
                               IDC_OPT_DESKTOP_START, IDC_OPT_SPLASH};
constexpr int kItemPositionTab[] = {IDC_OPT_SIZE_GROUP,  IDC_OPT_SIZE_RESIZE,    IDC_OPT_SIZE_RESIZE_BIG,
                                    IDC_OPT_SIZE_STRETCH, IDC_OPT_SIZE_NONE,     IDC_OPT_ASPECT_NOTE,
                                    IDC_OPT_POSITION_GROUP, IDC_OPT_POS_CENTER, IDC_OPT_POS_RANDOM};
constexpr int kImageEffectsTab[] = {IDC_OPT_SELECTION_GROUP, IDC_OPT_EFFECTS, IDC_OPT_EFFECT_PREVIEW,
                                    IDC_OPT_SELECT_ALL,      IDC_OPT_SELECT_NONE, IDC_OPT_SPEED_GROUP,
                                    IDC_OPT_SMOOTH,          IDC_OPT_SPEED,   IDC_OPT_FAST};
constexpr int kImageAdjustmentsTab[] = {IDC_OPT_MASK_GROUP, IDC_OPT_MASK_LABEL, IDC_OPT_MASK, IDC_OPT_MASK_BROWSE};
constexpr int kSoundTab[] = {IDC_OPT_SOUND_GROUP,       IDC_OPT_MUTE,         IDC_OPT_MUTE_VIDEO,
                             IDC_OPT_PLAYLIST_GROUP,    IDC_OPT_LOOP,         IDC_OPT_SHUFFLE_MUSIC,
                             IDC_OPT_PLAY_ONE_RANDOM,   IDC_OPT_ENTER_SOUND_GROUP, IDC_OPT_SOUND_LABEL,
                             IDC_OPT_SOUND,             IDC_OPT_SOUND_BROWSE};
constexpr int kBehaviorTab[] = {IDC_OPT_EXIT_GROUP,   IDC_OPT_EXIT_MOUSE_MOVE, IDC_OPT_EXIT_MOUSE_BUTTON,
                                IDC_OPT_EXIT_KEYBOARD, IDC_OPT_EXIT_ESCAPE,    IDC_OPT_DUAL_GROUP,
                                IDC_OPT_DISABLE_DUAL, IDC_OPT_MISC_GROUP,      IDC_OPT_WALLPAPER};
constexpr int kUserInterfaceTab[] = {IDC_OPT_UI_GROUP,      IDC_OPT_HIDE_GENERAL, IDC_OPT_HIDE_POSITION,
                                     IDC_OPT_HIDE_EFFECTS,  IDC_OPT_HIDE_SOUND,   IDC_OPT_HIDE_BEHAVIOR};

// A row's position is its tab index, the number that TabbedPage::ShowTab takes.
constexpr PageTab kOptionsTabs[] = {
    {"General", kGeneralTab},
    {"Item Position", kItemPositionTab},
    {"Image Effects", kImageEffectsTab},
    {"Image Adjustments", kImageAdjustmentsTab},
    {"Sound", kSoundTab},
    {"Behavior", kBehaviorTab},
    {"User Interface", kUserInterfaceTab},
};

constexpr SettingBox kCreateBoxes[] = {
    {IDC_CREATE_EXECUTE, &R::runAfterBuild},
    {IDC_CREATE_INSTALL, &R::installAfterBuild},
    {IDC_CREATE_ADD_REMOVE, &R::addRemoveEntry},
    {IDC_CREATE_START_MENU, &R::startMenuShortcuts},
    {IDC_CREATE_DESKTOP, &R::desktopShortcut},
    // Neither saved nor read: it lasts until the next new project.
    {IDC_CREATE_TEST_INSTALL, &R::testInstall},
};

constexpr SettingPath kCreatePaths[] = {
    {IDC_CREATE_OUTPUT, &R::screensaverOutput},
    {IDC_CREATE_SETUP_OUTPUT, &R::setupOutput},
};

constexpr int kPreviewTab[] = {IDC_CREATE_PREVIEW_NOTE, IDC_CREATE_PREVIEW};
constexpr int kScreensaverFileTab[] = {IDC_CREATE_OUTPUT_LABEL, IDC_CREATE_OUTPUT,      IDC_CREATE_OUTPUT_BROWSE,
                                       IDC_CREATE_EXECUTE,      IDC_CREATE_INSTALL,     IDC_CREATE_SCREENSAVER,
                                       IDC_CREATE_SETUP_NOTE,   IDC_CREATE_SETUP_LINK};
constexpr int kSetupPackageControls[] = {IDC_CREATE_SETUP_OUTPUT_LABEL, IDC_CREATE_SETUP_OUTPUT, IDC_CREATE_SETUP_BROWSE,
                                    IDC_CREATE_SETUP_GROUP,        IDC_CREATE_ADD_REMOVE,   IDC_CREATE_START_MENU,
                                    IDC_CREATE_DESKTOP,            IDC_CREATE_OTHER_GROUP,  IDC_CREATE_TEST_INSTALL,
                                    IDC_CREATE_SETUP,              IDC_CREATE_SETUP_CD};

constexpr PageTab kCreateTabs[] = {
    {"Preview Screensaver", kPreviewTab},
    {"Create Screensaver File", kScreensaverFileTab},
    {"Create Screensaver Setup Package", kSetupPackageControls},
};
// kSetupPackageTab is a bare index, so moving or inserting a tab before this one stops the build
// here instead of opening the wrong tab.
static_assert(std::string_view(kCreateTabs[kSetupPackageTab].caption) == "Create Screensaver Setup Package");

// Membership here is what sends a click through KeepOneExitCondition; the order of the entries
// does not matter to ApplyBoxClick.
constexpr bool ProjectRecord::*kExitConditions[] = {&R::exitOnMouseMove, &R::exitOnMouseButton, &R::exitOnKeyboard,
                                                    &R::exitOnEscape};

}  // namespace

std::span<const SettingBox> OptionsPageBoxes() { return kOptionsBoxes; }
std::span<const SettingPath> OptionsPagePaths() { return kOptionsPaths; }
std::span<const RadioChoice<OrderChoice>> OrderRadios() { return kOrderRadios; }
std::span<const RadioChoice<SizeChoice>> SizeRadios() { return kSizeRadios; }
std::span<const RadioChoice<PositionChoice>> PositionRadios() { return kPositionRadios; }
std::span<const PageTab> OptionsPageTabs() { return kOptionsTabs; }
std::span<const SettingBox> CreatePageBoxes() { return kCreateBoxes; }
std::span<const SettingPath> CreatePagePaths() { return kCreatePaths; }
std::span<const PageTab> CreatePageTabs() { return kCreateTabs; }

// The caller must put the returned state back into the box. With just exitOnEscape set, clearing
// its box stores false, KeepOneExitCondition sets it again and the result is true, so the box has
// to be ticked once more.
bool ApplyBoxClick(ProjectRecord& settings, bool ProjectRecord::*setting, bool checked) {
  // Stored before the check below, which has to see the settings as the click left them.
  settings.*setting = checked;
  if (std::find(std::begin(kExitConditions), std::end(kExitConditions), setting) != std::end(kExitConditions))
    KeepOneExitCondition(settings, setting);
  // Read back rather than returning `checked`, since the rule above may have changed it.
  return settings.*setting;
}

int32_t SecondsFromText(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  // Empty or blank text ends here, before remove_prefix, which must not be given npos.
  if (start == std::string_view::npos) return ClampSeconds(0);
  text.remove_prefix(start);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // No number was read: from_chars accepts neither a plus sign nor leading white space, so "+5"
  // and "abc" both count as 0 and become the smallest value. Trailing text is ignored, so "12abc"
  // gives 12.
  if (end == text.data()) return ClampSeconds(0);
  // A number too long for any integer is certainly beyond the range.
  if (error == std::errc::result_out_of_range) return ClampSeconds(text.front() == '-' ? INT32_MIN : INT32_MAX);
  // Narrowed to 32 bits by clamping first, as a bare cast could wrap into the valid range:
  // 4294967301 would turn into 5 instead of the maximum.
  return ClampSeconds(static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}

}  // namespace gd
