// A row of tabs above pages (winui/tab_pages.h shows the pages).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string_view>

#include "winui/control.h"

namespace gd::win {

class TabControl : public Control {
 public:
  struct CreateArgs : ControlArgs {};

  bool Create(HWND parent, const CreateArgs& args);

  // Appends a tab; returns its index.
  int AddTab(std::string_view text);
  int Count() const { return TabCtrl_GetItemCount(Handle()); }
  int Selected() const { return TabCtrl_GetCurSel(Handle()); }
  // Selects without calling onSelectionChanged: the program knows what it chose.
  void Select(int index) { TabCtrl_SetCurSel(Handle(), index); }
  // The page area below the tabs, in the parent's client coordinates.
  RECT PageRect() const;

  // The user chose another tab.
  std::function<void(int index)> onSelectionChanged;

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
};

// The colour a tab control paints its page body with (lighter than a dialog
// under a theme): the background of the texts and boxes standing on a page.
// The control paints itself into memory once its size is set.
COLORREF TabBodyColour(HWND tab);

}  // namespace gd::win
