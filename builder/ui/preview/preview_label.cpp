/*
 * Draws a label into the picture, and puts drag marks straight on the window's device context
 * without touching that picture. Show erases the former marks, draws new ones and remembers their
 * place; Erase copies those areas back from the picture. Both therefore need the same picture the
 * window shows.
 */
#include "builder/ui/preview/preview_label.h"

#include "draw/label.h"
#include "draw/win/gdi_text.h"
#include "winui/bitmap_paint.h"
#include "winui/window.h"

namespace gd {
namespace {

// The four strips of a 3-pixel frame just inside `r` (the side strips between
// the top and bottom ones, so no pixel is inverted twice).
std::array<Rect, 4> OutlineStrips(const Rect& r) {
  const int t = kOutlineWidth;
  return {Rect{r.left, r.top, r.right, r.top + t}, Rect{r.left, r.bottom - t, r.right, r.bottom},
          Rect{r.left, r.top + t, r.left + t, r.bottom - t}, Rect{r.right - t, r.top + t, r.right, r.bottom - t}};
}

// The square under the marker (20 x 20 around the anchor).
Rect MarkerSquare(Point p) {
  // One more than the disc's radius: the square covers anchor - 10 to anchor + 9, the disc anchor
  // - 9 to anchor + 9.
  const int r = kAnchorMarkerRadius + 1;
  return {p.x - r, p.y - r, p.x + r, p.y + r};
}

}  // namespace

std::optional<Rect> DrawItemLabel(Bitmap32& target, const ItemSetting& item) {
  if (item.labelText.empty()) return std::nullopt;
  return DrawLabel(target, LabelStyleOf(item), false);
}

void PaintPicturePart(HDC dc, const Bitmap32& picture, const Rect& area) {
  const Rect r = area.Intersect(picture.Bounds());
  if (r.IsEmpty()) return;
  // Copying the clipped part first keeps the painting to that area, so a moving mark doesn't
  // repaint the whole screen.
  Bitmap32 part(r.Width(), r.Height());
  part.CopyRect(0, 0, picture, r);
  win::PaintBitmap32(dc, r.left, r.top, part);
}

void LabelDragMarks::Show(HDC dc, const Bitmap32& shown, const Rect& label, Point anchor) {
  // Must come before the inversion, since it relies on the old outline_ and anchor_, which are
  // overwritten at the end.
  Erase(dc, shown);
  for (const Rect& s : OutlineStrips(label)) {
    if (!s.IsEmpty()) PatBlt(dc, s.left, s.top, s.Width(), s.Height(), DSTINVERT);
  }
  const win::GdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
  const win::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
  {
    const win::SelectObjectScope brush(dc, red.Get());
    const win::SelectObjectScope outlinePen(dc, pen.Get());
    const int r = kAnchorMarkerRadius;
    // Ellipse leaves out the right and bottom edge, hence the + 1 that centres the disc on the
    // anchor.
    Ellipse(dc, anchor.x - r, anchor.y - r, anchor.x + r + 1, anchor.y + r + 1);
  }
  outline_ = label;
  anchor_ = anchor;
}

void LabelDragMarks::Erase(HDC dc, const Bitmap32& shown) {
  if (!outline_) return;
  for (const Rect& s : OutlineStrips(*outline_)) PaintPicturePart(dc, shown, s);
  PaintPicturePart(dc, shown, MarkerSquare(anchor_));
  // With no outline remembered, a second Erase does nothing.
  outline_.reset();
}

}  // namespace gd
