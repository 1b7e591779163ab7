// The pages of a tab control in a dialog template: each page is a set of the
// dialog's controls lying over the control's body, and choosing a tab shows
// that page. The new page's controls show before the old ones hide, so nothing
// flashes, and the keyboard goes back to the tabs rather than staying on a
// control that hid. A rule of the dialog may leave pages without a tab (the
// control hides when no tab is left) or hide single controls whatever page
// shows. The tabs may take one fixed size, or as many rows as their captions
// need with the controls moved below the last row. The texts and boxes of the
// pages stand on the tabs' body: the piece answers their WM_CTLCOLORSTATIC
// before the dialog sees it. Used by the builder's tabbed step pages and item
// properties window and by the screensaver's settings dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "winui/gdi_object.h"
#include "winui/tab_control.h"
#include "winui/window_hook.h"

namespace gd::win {

class TabPages {
 public:
  struct Page {
    std::string caption;        // UTF-8
    std::vector<int> controls;  // ids in the dialog; an id without a control is passed over
  };
  // The ids from `first` to `last`, both included.
  static std::vector<int> IdRange(int first, int last);

  // Takes the tab control `tabsId` of `dialog`, gives every page its tab and
  // shows the first page.
  bool Attach(HWND dialog, int tabsId, std::vector<Page> pages);

  // Every tab `width` by `height` pixels (a tab control of TCS_FIXEDWIDTH).
  void SetTabSize(int width, int height);
  // From now on Fit moves the pages' controls below the tabs' last row,
  // `marginDlu` dialog units under it, keeping their places to one another as
  // they are now (the template places them as if the tabs took one row).
  void KeepControlsBelowTabs(int marginDlu);
  // The tab control takes (0, 0, width, height) of the dialog.
  void Fit(int width, int height);

  // Shows `page` and chooses its tab; no page at all for -1 or a page without a tab.
  void Select(int page);
  int Selected() const { return selected_; }
  // The page of the tab at `tab`, -1 when there is none.
  int PageOfTab(int tab) const;
  // Which pages have a tab. The page shown stays unless it lost its tab, when
  // none shows until the dialog selects another.
  void ShowTabs(const std::function<bool(int page)>& hasTab);
  // A control a rule of the dialog hides, whatever page shows.
  void HideControl(int id, bool hidden);

  // Where the pages lie: the tab control's body, in the dialog's client coordinates.
  RECT BodyRect() const { return tabs_.PageRect(); }
  // The tabs' body, what a page's texts, boxes and pictures lie on. While the
  // dialog is hidden it cannot be read yet: the dialog's face stands in.
  COLORREF BodyColour();
  HBRUSH BodyBrush();
  // WM_CTLCOLORSTATIC of a page's control: texts and boxes on the body; edit
  // boxes (read-only or disabled) keep the system's colours (null).
  HBRUSH StaticColour(HDC dc, HWND control);

  // The user chose a page by its tab; it shows already.
  std::function<void(int page)> onSelected;

 private:
  struct Placed {
    HWND control;
    POINT at;  // in the template's layout
  };
  void RebuildTabs();
  bool ShownOnPage(int id, int page) const;
  bool OnAPage(HWND control) const;

  HWND dialog_ = nullptr;
  WindowHook dialogHook_;  // the pages' static colours
  TabControl tabs_;
  std::vector<Page> pages_;
  std::vector<bool> hasTab_;
  std::vector<int> hiddenByRule_;
  int selected_ = -1;
  bool keepBelowTabs_ = false;
  int marginDlu_ = 0;
  int designTop_ = 0;  // where the template's controls begin
  std::vector<Placed> placed_;
  GdiObject<HBRUSH> bodyBrush_;
  COLORREF bodyColour_ = 0;
};

}  // namespace gd::win
