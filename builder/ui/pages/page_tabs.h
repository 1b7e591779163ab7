// The tabs of a step page: a tab control spanning the page and, lying over it,
// each tab's controls, whose ids fill one range per tab. Selecting a tab shows
// its range and hides the others.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "winui/window.h"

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

  // What the page's texts, boxes and pictures lie on: the tab control's body.
  COLORREF BodyColour();
  HBRUSH BodyBrush();
  // WM_CTLCOLORSTATIC of the page: texts and boxes on the body; edit boxes
  // (read-only or disabled) keep the system's colours (null).
  HBRUSH ControlColour(HDC dc, HWND control);

 private:
  HWND page_ = nullptr;
  HWND control_ = nullptr;
  std::vector<Tab> tabs_;
  win::GdiObject<HBRUSH> bodyBrush_;
  COLORREF bodyColour_ = 0;
};

}  // namespace gd
