// Keeps a page's controls at their distance from the page's right or bottom
// edge as the page is sized: the template lays them out for its own size, the
// page area of the window may be wider (a large window) or narrower (a window
// kept inside a small screen at a high DPI).
#pragma once

#include <windows.h>

#include <vector>

namespace gd {

class PageAnchors {
 public:
  enum Anchor : unsigned {
    kStretchRight = 1,  // the right edge follows the page's
    kMoveRight = 2,     // the whole control follows the page's right edge
    kStretchDown = 4,
    kMoveDown = 8,
  };

  // Takes the page's size and the control's place as the template made them;
  // call before the page is first sized.
  void Add(HWND page, int id, unsigned anchors);
  void Apply(int width, int height) const;

 private:
  struct Entry {
    HWND control;
    RECT original;
    unsigned anchors;
  };
  std::vector<Entry> entries_;
  SIZE templateSize_{};
};

}  // namespace gd
