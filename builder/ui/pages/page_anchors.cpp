/*
 * Moves and stretches a page's controls as the page is sized. Add records each control's first
 * rectangle, and Apply works from those records, so repeated sizing does not drift.
 */
#include "builder/ui/pages/page_anchors.h"

#include <algorithm>

namespace gd {

void PageAnchors::Add(HWND page, int id, unsigned anchors) {
  if (entries_.empty()) {
    RECT client{};
    GetClientRect(page, &client);
    templateSize_ = {client.right, client.bottom};
  }
  const HWND control = GetDlgItem(page, id);
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  entries_.push_back({control, r, anchors});
}

void PageAnchors::Apply(int width, int height) const {
  const int dx = width - templateSize_.cx;
  const int dy = height - templateSize_.cy;
  for (const Entry& e : entries_) {
    RECT r = e.original;
    if (e.anchors & kMoveRight) OffsetRect(&r, dx, 0);
    // The 16 pixel floor keeps a narrow page from inverting the control: edges 10 and 200 with dx
    // -190 give 26, not 10.
    if (e.anchors & kStretchRight) r.right = std::max<LONG>(r.left + 16, r.right + dx);
    if (e.anchors & kMoveDown) OffsetRect(&r, 0, dy);
    if (e.anchors & kStretchDown) r.bottom = std::max<LONG>(r.top + 16, r.bottom + dy);
    SetWindowPos(e.control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace gd
