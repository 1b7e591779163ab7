// What the item properties window shows and stores, without a window: the
// working copy of the item settings, the controls' values for one item (the
// Options page's defaults with the item's own settings laid over them), the
// way those values go back into the item with the -1 rules, Apply To All,
// stepping through the items and the item information texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "builder/project/codes.h"
#include "builder/project/project_pages.h"
#include "builder/project/project_record.h"

namespace gd {

// The window's tabs, in their order.
enum class PropertiesPage { kLabel = 0, kSizeAndPosition = 1, kImage = 2, kImageEffects = 3 };
inline constexpr int kPropertiesPageCount = 4;

// The project's settings an item follows where its own are not set: the
// Options page's seconds, size and position, effects and speed.
struct ItemDefaults {
  int32_t seconds = 5;
  SizeChoice size = SizeChoice::kResize;
  PositionChoice position = PositionChoice::kCenter;
  std::string effects;  // selection bytes
  int32_t effectSpeed = 5;
};
ItemDefaults DefaultsOf(const ProjectPages& pages);

// What the window's controls hold for one item.
struct PropertiesForm {
  int32_t labelPosition = -1;  // index in the position list; -1 none chosen
  int32_t fontColour = 0xFFFFFF;
  int32_t backgroundColour = 0;
  int32_t spacingX = 20;
  int32_t spacingY = 20;
  bool transparent = true;
  bool antialias = true;
  bool shadow = true;
  std::string labelText;
  std::string fontName = "Tahoma";
  int32_t fontSize = 20;  // points, as stored (the text box may show it smaller)
  int32_t fontStyle = 0;  // FontStyle bits
  int32_t seconds = 5;
  SizeChoice size = SizeChoice::kResize;
  PositionChoice position = PositionChoice::kCenter;
  std::string mask;
  std::string sound;
  int32_t adjustments = 0;  // ImageEffectBits
  bool ownEffects = false;
  std::string effects;  // selection bytes
  int32_t speed = 5;

  bool operator==(const PropertiesForm&) const = default;
};

// Every control at its default: the Options page's values where it has them.
PropertiesForm DefaultForm(const ItemDefaults& defaults);
// The defaults with `item` laid over them.
PropertiesForm FormForItem(const ItemSetting& item, const ItemDefaults& defaults);
// Stores the controls into `item`: a display time or a size and position equal
// to the defaults become -1; the own effects only when their tab is shown.
void StoreForm(const PropertiesForm& form, const ItemDefaults& defaults, bool effectsPageShown, ItemSetting& item);

// The size-and-position code a form's radios stand for.
int32_t SizeAndPositionOf(const PropertiesForm& form);
// The radios an item's codes set: the first of Position, VideoPosition and
// FlashPosition that is not -1; a code outside 0..5 leaves them as they were.
void ApplySizeAndPosition(const ItemSetting& item, PropertiesForm& form);

// A number box's text as a value within least..most: blanks, an optional minus
// sign and digits, a number beyond the range counting as the nearest end; a text
// without digits gives `otherwise`.
int32_t NumberFromBox(std::string_view text, int32_t least, int32_t most, int32_t otherwise);
inline constexpr int32_t kLeastSpacing = -2000;
inline constexpr int32_t kMostSpacing = 2000;
inline constexpr int32_t kLeastItemSeconds = 1;
inline constexpr int32_t kMostItemSeconds = 600;

// The label text box shows fonts above 36 points at 36.
inline constexpr int32_t kLargestShownFontSize = 36;
int32_t ShownFontSize(int32_t fontSize);
// The caption of the text group for a font of `fontSize` points.
std::string_view TextGroupCaption(int32_t fontSize);

// "10240 kb" up to 10,485,760 bytes, above that "10 mb"; a file that cannot be
// measured gives 0 bytes.
std::string FileSizeText(uint64_t bytes);
// "2 of 7" for index 1 of 7 items.
std::string ItemNumberText(size_t index, size_t count);

// Whether only the Size & Position tab is shown for the file (videos).
bool ShowsOnlySizeAndPosition(std::string_view path);
bool PageShown(PropertiesPage page, bool onlySizeAndPosition);

// Which tab to open on for `request` (the PageHost's PropertiesTab as a number:
// 0 last shown, 1 last shown but Size & Position instead of Label, 2 Label, 3 Image).
enum class OpeningRequest { kLastShown = 0, kLastShownSizeInsteadOfLabel = 1, kLabel = 2, kImage = 3 };
PropertiesPage OpeningPage(OpeningRequest request, PropertiesPage lastShown, bool onlySizeAndPosition);

// Previous and Next, wrapping around.
size_t PreviousItem(size_t index, size_t count);
size_t NextItem(size_t index, size_t count);

// The Apply To All menu's entries, in menu order.
enum class ApplyToAllEntry {
  kTitleText,
  kTitleFormatting,
  kSizeAndPosition,
  kImageMask,
  kImageAdjustments,
  kImageDuration,
  kImageEffects,
};
struct ApplyToAllMenuEntry {
  ApplyToAllEntry entry;
  std::string_view caption;
  PropertiesPage page;  // the entry shows only while this tab is shown
};
std::span<const ApplyToAllMenuEntry> ApplyToAllMenu();
// Copies the entry's fields of item `source` into every item of `items`.
void ApplyToAll(TItemSettingsArray& items, size_t source, ApplyToAllEntry entry);

// The item settings the window edits between one showing and Apply: a copy of
// the project's, taken when the window is shown.
class WorkingCopy {
 public:
  explicit WorkingCopy(const TItemSettingsArray& project) : items_(project) {}

  TItemSettingsArray& Items() { return items_; }
  const TItemSettingsArray& Items() const { return items_; }
  // Copies the working copy into the project's settings. Nothing is copied when
  // the project's list changed length meanwhile (an entry whose file was gone
  // was removed): the copy would no longer match the list. Returns whether it copied.
  bool CommitTo(TItemSettingsArray& project) const;

 private:
  TItemSettingsArray items_;
};

}  // namespace gd
