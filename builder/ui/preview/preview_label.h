// The label of the item the full-screen preview shows, and the marks that
// follow the pointer while the user drags it: the label's outline (a 3-pixel
// frame drawn by inverting the screen) and a red disc of radius 9 on the anchor
// point of the position the label would get. Marks are taken away by painting
// the shown picture over them again, so nothing of them stays behind, whatever
// was painted in between.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "builder/project/project_record.h"
#include "draw/bitmap32.h"
#include "draw/rect.h"

namespace gd {

// Draws the item's label onto `target` as the screensaver draws it and returns
// the rectangle of its text block; nothing for an item without a label.
std::optional<Rect> DrawItemLabel(Bitmap32& target, const ItemSetting& item);

// Paints the part `area` of `picture` (shown with its top-left at the client
// area's origin) onto `dc`, clipped to the picture.
void PaintPicturePart(HDC dc, const Bitmap32& picture, const Rect& area);

inline constexpr int kOutlineWidth = 3;
inline constexpr int kAnchorMarkerRadius = 9;

class LabelDragMarks {
 public:
  // Draws the outline of `label` and the marker on `anchor`, taking away the
  // ones drawn before.
  void Show(HDC dc, const Bitmap32& shown, const Rect& label, Point anchor);
  // Takes the marks away by painting `shown` over them.
  void Erase(HDC dc, const Bitmap32& shown);
  bool Visible() const { return outline_.has_value(); }

 private:
  std::optional<Rect> outline_;
  Point anchor_;
};

}  // namespace gd
