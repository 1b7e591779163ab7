// The tabs of a step page: a tab control spanning the page and, lying over it,
// each tab's controls, whose ids fill one range per tab. Selecting a tab shows
// its range and hides the others.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gd {

class PageTabs {
 public:
  struct Tab {
    std::string caption;
    int firstId;
    int lastId;
  };

  // Fills the tab control `tabControlId` of `page` and shows the first tab.
  void Attach(HWND page, int tabControlId, std::vector<Tab> tabs);
  // Tabs of a fixed width (so every caption fits), scaled to `dpi`.
  void SetDpi(UINT dpi);
  // The tab control fills the page.
  void Fit(int width, int height);
  // True when the notification was the tab control's change of tab.
  bool OnNotify(const NMHDR& header);
  void Select(int index);
  int Selected() const;

 private:
  HWND page_ = nullptr;
  HWND control_ = nullptr;
  std::vector<Tab> tabs_;
};

}  // namespace gd
