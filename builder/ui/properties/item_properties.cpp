/*
 * Moves an item's settings into the properties form and back, and holds the small rules behind the
 * dialog's texts, pages and stepping. DefaultsOf takes the project's values, FormForItem lays the
 * item's own over them, and StoreForm writes the form back. Duration and the size and position
 * codes return to "not set" when they equal the defaults, so such items keep following the
 * project. ApplyToAll copies one group of fields across the items, and WorkingCopy puts its edited
 * items into the project in one step.
 */
#include "builder/ui/properties/item_properties.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "package/media_kind.h"

namespace gd {
namespace {

// Marks a field without a value of its own. Label spacings are the exception: there -1 is a real
// distance.
constexpr int32_t kNotSet = -1;
// Counted in bytes: 10 * 1024 * 1024 is the last size that FileSizeText still writes in kb.
constexpr uint64_t kLargestSizeInKilobytes = 10 * 1024 * 1024;

bool IsVideo(std::string_view path) { return MediaKindOf(path) == MediaKind::kVideo; }

}  // namespace

ItemDefaults DefaultsOf(const ProjectPages& pages) {
  ItemDefaults defaults;
  // Rounded before clamping, with halves going away from zero: 2.5 becomes 3.
  defaults.seconds = ClampSeconds(static_cast<int32_t>(std::lround(pages.seconds)));
  defaults.size = pages.size;
  defaults.position = pages.position;
  defaults.effects = pages.effects;
  defaults.effectSpeed = ClampEffectSpeed(pages.effectSpeed);
  return defaults;
}

// The starting point for FormForItem: whatever the item leaves unset keeps these values.
PropertiesForm DefaultForm(const ItemDefaults& defaults) {
  PropertiesForm form;
  form.seconds = defaults.seconds;
  form.size = defaults.size;
  form.position = defaults.position;
  form.effects = defaults.effects;
  form.speed = defaults.effectSpeed;
  return form;
}

int32_t SizeAndPositionOf(const PropertiesForm& form) { return ComposeSizeAndPosition(form.size, form.position); }

void ApplySizeAndPosition(const ItemSetting& item, PropertiesForm& form) {
  // The three codes are always stored alike; the runtime takes the first set one.
  int32_t code = kNotSet;
  for (int32_t candidate : {item.position, item.videoPosition, item.flashPosition}) {
    if (candidate != kNotSet) {
      code = candidate;
      break;
    }
  }
  const SizeAndPositionParts parts = DecomposeSizeAndPosition(code);
  // A code may carry only one of the two parts; the missing one leaves the form's default in
  // place.
  if (parts.size) form.size = *parts.size;
  if (parts.position) form.position = *parts.position;
}

PropertiesForm FormForItem(const ItemSetting& item, const ItemDefaults& defaults) {
  PropertiesForm form = DefaultForm(defaults);
  const auto positionCount = static_cast<int32_t>(kLabelPositionNames.size());
  // An index outside the list of names is ignored, leaving the form's initial label position.
  if (item.labelPosition >= 0 && item.labelPosition < positionCount) form.labelPosition = item.labelPosition;
  // A spacing of -1 is a distance like any other (a dropped label can get it).
  form.spacingX = item.labelSpacingX;
  form.spacingY = item.labelSpacingY;
  // Once set, only 1 means on; any other stored number reads as off. The next two flags work
  // alike.
  if (item.labelTransparent != kNotSet) form.transparent = item.labelTransparent == 1;
  if (item.labelAntialias != kNotSet) form.antialias = item.labelAntialias == 1;
  if (item.labelShadow != kNotSet) form.shadow = item.labelShadow == 1;
  if (item.imageDuration != kNotSet) form.seconds = std::clamp(item.imageDuration, kLeastItemSeconds, kMostItemSeconds);
  if (item.labelFontSize != kNotSet) form.fontSize = item.labelFontSize;
  form.fontColour = item.labelFontColor;
  form.backgroundColour = item.labelBackgroundColor;
  form.mask = item.imageMask;
  form.sound = item.imageSound;
  form.labelText = item.labelText;
  form.adjustments = item.imageEffect;
  if (!item.labelFontName.empty()) form.fontName = item.labelFontName;
  if (item.labelFontStyle != kNotSet) form.fontStyle = item.labelFontStyle;
  ApplySizeAndPosition(item, form);
  // Without own effects the form keeps showing the project's, even if the item still has a
  // selection stored.
  form.ownEffects = item.useTransitions != 0;
  if (form.ownEffects) {
    form.effects = item.transitionEffects;
    // An own selection whose speed follows the project's shows that speed.
    if (item.transitionSpeed != kNotSet) form.speed = ClampEffectSpeed(item.transitionSpeed);
  }
  return form;
}

// Writes the form over the item. The item must still hold its old duration on entry, because that
// decides whether the shown time was an edit.
void StoreForm(const PropertiesForm& form, const ItemDefaults& defaults, bool effectsPageShown, ItemSetting& item) {
  item.labelPosition = form.labelPosition;
  item.labelFontColor = form.fontColour;
  item.labelBackgroundColor = form.backgroundColour;
  item.labelSpacingX = form.spacingX;
  item.labelSpacingY = form.spacingY;
  item.labelTransparent = form.transparent ? 1 : 0;
  item.labelAntialias = form.antialias ? 1 : 0;
  item.labelShadow = form.shadow ? 1 : 0;
  item.labelText = form.labelText;
  item.labelFontName = form.fontName;
  item.labelFontSize = form.fontSize;
  item.labelFontStyle = form.fontStyle;

  // A stored time the box cannot show (0, or one past its range) is shown held
  // to the range; left as shown, it stays as it was stored.
  const int32_t shownAs = std::clamp(item.imageDuration, kLeastItemSeconds, kMostItemSeconds);
  // The kNotSet test is needed because -1 also clamps to kLeastItemSeconds. Without it, picking
  // that least time for an item with no stored duration would be taken for an untouched box and
  // lost.
  const bool heldForShowing = item.imageDuration != kNotSet && shownAs != item.imageDuration && form.seconds == shownAs;
  // With a default of 5, a form showing 5 stores -1 and follows later changes to the project,
  // while 8 is stored as 8.
  if (!heldForShowing) item.imageDuration = form.seconds != defaults.seconds ? form.seconds : kNotSet;

  // Equal codes follow the project even where a radio that does not count
  // (the position beside Resize or Stretch) differs from the Options page.
  const int32_t code = SizeAndPositionOf(form);
  const int32_t stored = code == ComposeSizeAndPosition(defaults.size, defaults.position) ? kNotSet : code;
  // All three get the same value, since ApplySizeAndPosition reads back just the first one that is
  // set.
  item.position = stored;
  item.videoPosition = stored;
  item.flashPosition = stored;

  item.imageMask = form.mask;
  item.imageSound = form.sound;
  item.imageEffect = form.adjustments;

  // If the page was not shown, the item's effects stay untouched; otherwise a speed that follows
  // the project would be fixed at the number the form happened to hold.
  if (effectsPageShown) {
    item.useTransitions = form.ownEffects ? 1 : 0;
    item.transitionEffects = form.effects;
    item.transitionSpeed = form.speed;
  }
}

// Reads leading blanks, an optional minus and the digits up to the first other character, then
// clamps: "12abc" gives 12, and "-5" with a least of 0 gives 0. Text without digits there, such as
// "-" or "abc", gives `otherwise`, which is not clamped.
int32_t NumberFromBox(std::string_view text, int32_t least, int32_t most, int32_t otherwise) {
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) return otherwise;
  const bool negative = text[at] == '-';
  if (negative) ++at;
  int64_t value = 0;
  bool digits = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // The cap keeps the multiplication from overflowing, yet lies far above any int32_t, so the
    // final clamp still yields the limit.
    digits = true;
    // Past the range is past it, however many digits follow.
    value = std::min<int64_t>(value * 10 + (text[at] - '0'), int64_t{1} << 40);
  }
  if (!digits) return otherwise;
  return static_cast<int32_t>(std::clamp<int64_t>(negative ? -value : value, least, most));
}

// Limits just the size used for showing; the form's own font size is not changed.
int32_t ShownFontSize(int32_t fontSize) { return std::min(fontSize, kLargestShownFontSize); }

std::string_view TextGroupCaption(int32_t fontSize) {
  return fontSize > kLargestShownFontSize ? "Text (font size scaled down)" : "Text";
}

// Both divisions round down: 1023 bytes read "0 kb", 10485760 read "10240 kb", and one byte more
// reads "10 mb".
std::string FileSizeText(uint64_t bytes) {
  if (bytes <= kLargestSizeInKilobytes) return std::to_string(bytes / 1024) + " kb";
  return std::to_string(bytes / (1024 * 1024)) + " mb";
}

// The index counts from 0, so index 0 of 3 reads "1 of 3".
std::string ItemNumberText(size_t index, size_t count) {
  return std::to_string(index + 1) + " of " + std::to_string(count);
}

bool ShowsOnlySizeAndPosition(std::string_view path) { return IsVideo(path); }

bool PageShown(PropertiesPage page, bool onlySizeAndPosition) {
  return !onlySizeAndPosition || page == PropertiesPage::kSizeAndPosition;
}

PropertiesPage OpeningPage(OpeningRequest request, PropertiesPage lastShown, bool onlySizeAndPosition) {
  // Tested before the request, so a remembered page that PageShown would hide for this item is
  // never opened.
  if (onlySizeAndPosition) return PropertiesPage::kSizeAndPosition;
  switch (request) {
    case OpeningRequest::kLastShown: return lastShown;
    case OpeningRequest::kLastShownSizeInsteadOfLabel:
      return lastShown == PropertiesPage::kLabel ? PropertiesPage::kSizeAndPosition : lastShown;
    case OpeningRequest::kLabel: return PropertiesPage::kLabel;
    case OpeningRequest::kImage: return PropertiesPage::kImage;
  }
  return lastShown;
}

// Index 0, or one past the end, goes to the last item. An empty list gives 0, which is no valid
// index, so callers must check the count before using it.
size_t PreviousItem(size_t index, size_t count) {
  if (count == 0) return 0;
  return index == 0 || index >= count ? count - 1 : index - 1;
}

// Wraps by remainder: index 2 of 3 goes to 0. The empty list is handled first because a remainder
// by zero is undefined.
size_t NextItem(size_t index, size_t count) { return count == 0 ? 0 : (index + 1) % count; }

std::span<const ApplyToAllMenuEntry> ApplyToAllMenu() {
  // Static storage keeps the entries alive after the return, as the span only points at them.
  static constexpr std::array<ApplyToAllMenuEntry, 7> kMenu = {{
      {ApplyToAllEntry::kTitleText, "&Title Text", PropertiesPage::kLabel},
      {ApplyToAllEntry::kTitleFormatting, "Title &Formatting", PropertiesPage::kLabel},
      {ApplyToAllEntry::kSizeAndPosition, "&Size and Position", PropertiesPage::kSizeAndPosition},
      {ApplyToAllEntry::kImageMask, "Image &Mask", PropertiesPage::kImage},
      {ApplyToAllEntry::kImageAdjustments, "Image &Adjustments", PropertiesPage::kImage},
      {ApplyToAllEntry::kImageDuration, "Image &Duration", PropertiesPage::kImage},
      {ApplyToAllEntry::kImageEffects, "Image &Effects", PropertiesPage::kImageEffects},
  }};
  return kMenu;
}

// Copies values as stored, including -1, so an unset duration makes the other items follow the
// project as well. A source outside the list changes nothing.
void ApplyToAll(TItemSettingsArray& items, size_t source, ApplyToAllEntry entry) {
  if (source >= items.size()) return;
  const ItemSetting from = items[source];
  for (ItemSetting& to : items) {
    switch (entry) {
      case ApplyToAllEntry::kTitleText: to.labelText = from.labelText; break;
      case ApplyToAllEntry::kTitleFormatting:
        to.labelPosition = from.labelPosition;
        to.labelFontColor = from.labelFontColor;
        to.labelSpacingX = from.labelSpacingX;
        to.labelSpacingY = from.labelSpacingY;
        to.labelBackgroundColor = from.labelBackgroundColor;
        to.labelFontName = from.labelFontName;
        to.labelFontStyle = from.labelFontStyle;
        to.labelFontSize = from.labelFontSize;
        to.labelTransparent = from.labelTransparent;
        to.labelAntialias = from.labelAntialias;
        to.labelShadow = from.labelShadow;
        break;
      // The three codes travel together, so that items keep them alike.
      case ApplyToAllEntry::kSizeAndPosition:
        to.position = from.position;
        to.videoPosition = from.videoPosition;
        to.flashPosition = from.flashPosition;
        break;
      case ApplyToAllEntry::kImageMask: to.imageMask = from.imageMask; break;
      case ApplyToAllEntry::kImageAdjustments: to.imageEffect = from.imageEffect; break;
      case ApplyToAllEntry::kImageDuration: to.imageDuration = from.imageDuration; break;
      case ApplyToAllEntry::kImageEffects:
        to.useTransitions = from.useTransitions;
        to.transitionEffects = from.transitionEffects;
        to.transitionSpeed = from.transitionSpeed;
        break;
    }
  }
}

// Replaces the project's items as a whole, so changes made there since the copy was taken are
// overwritten. If the number of items differs, it returns false and leaves the project as it was.
bool WorkingCopy::CommitTo(TItemSettingsArray& project) const {
  if (project.size() != items_.size()) return false;
  project = items_;
  return true;
}

}  // namespace gd
