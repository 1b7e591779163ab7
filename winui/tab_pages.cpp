/*
 * Keeps a dialog's controls in step with its tabs. Attach stores the pages, fills the tab control
 * and hooks the dialog; after that a click on a tab, a change of which pages have tabs, and a
 * hiding rule all end in Select, which works out the visibility of the pages' controls afresh from
 * selected_, hasTab_ and hiddenByRule_. Page numbers and tab numbers differ once a page has no
 * tab, so PageOfTab and Select convert between them. The body brush is a cache, dropped when the
 * tabs' size changes.
 */
#include "winui/tab_pages.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

namespace gd::win {

std::vector<int> TabPages::IdRange(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Both callbacks capture this, so the object must stay at its address while they can be called.
// When the tab control is not found, no pages are stored and nothing is hooked.
bool TabPages::Attach(HWND dialog, int tabsId, std::vector<Page> pages) {
  dialog_ = dialog;
  if (!tabs_.AttachDlgItem(dialog, tabsId)) return false;
  pages_ = std::move(pages);
  hasTab_.assign(pages_.size(), true);
  tabs_.onSelectionChanged = [this](int tab) {
    Select(PageOfTab(tab));
    if (onSelected) onSelected(selected_);
  };
  RebuildTabs();
  Select(0);
  dialogHook_.Attach(dialog, [this](UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    const auto control = reinterpret_cast<HWND>(lp);
    if (msg != WM_CTLCOLORSTATIC || !OnAPage(control)) return std::nullopt;
    if (HBRUSH brush = StaticColour(reinterpret_cast<HDC>(wp), control)) return reinterpret_cast<LRESULT>(brush);
    return std::nullopt;
  });
  return true;
}

bool TabPages::OnAPage(HWND control) const {
  const int id = GetDlgCtrlID(control);
  for (const Page& page : pages_) {
    if (std::find(page.controls.begin(), page.controls.end(), id) != page.controls.end()) return true;
  }
  return false;
}

void TabPages::SetTabSize(int width, int height) {
  TabCtrl_SetItemSize(tabs_.Handle(), width, height);
  bodyBrush_.Reset();
}

void TabPages::KeepControlsBelowTabs(int marginDlu) {
  keepBelowTabs_ = true;
  marginDlu_ = marginDlu;
  // Places are measured where the controls stand now, so this must follow Attach and come before a
  // Fit that moves them; otherwise moved places would count as the template's.
  placed_.clear();
  designTop_ = INT_MAX;
  for (const Page& page : pages_) {
    for (int id : page.controls) {
      const HWND control = GetDlgItem(dialog_, id);
      if (!control) continue;
      RECT r{};
      GetWindowRect(control, &r);
      MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&r), 2);
      placed_.push_back({control, POINT{r.left, r.top}});
      designTop_ = std::min<int>(designTop_, r.top);
    }
  }
  if (placed_.empty()) designTop_ = 0;
}

void TabPages::Fit(int width, int height) {
  const HWND tabs = tabs_.Handle();
  if (!tabs) return;
  SetWindowPos(tabs, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  bodyBrush_.Reset();  // the body's colour is read again at the new size
  if (!keepBelowTabs_) return;
  RECT body{0, 0, width, height};
  // The tab control already has its new width here, which decides how many rows the captions take
  // and so where the body begins.
  TabCtrl_AdjustRect(tabs, FALSE, &body);
  RECT margin{0, marginDlu_, 0, 0};
  MapDialogRect(dialog_, &margin);
  // With the body at 46, a margin of 6 pixels and the topmost control designed at 30, the shift is
  // 22 and a control designed at 50 goes to 72. Starting from the saved places keeps repeated
  // calls from adding up.
  const int shift = body.top + margin.top - designTop_;
  for (const Placed& p : placed_) {
    SetWindowPos(p.control, nullptr, p.at.x, p.at.y + shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(dialog_, nullptr, TRUE);
}

// Counts down over the pages that have a tab: with tabs on pages 0 and 2 only, tab 1 passes page
// 0, skips page 1 and gives 2.
int TabPages::PageOfTab(int tab) const {
  for (size_t page = 0; page < pages_.size(); ++page) {
    if (!hasTab_[page]) continue;
    if (tab-- == 0) return static_cast<int>(page);
  }
  return -1;
}

bool TabPages::ShownOnPage(int id, int page) const {
  return page == selected_ && std::find(hiddenByRule_.begin(), hiddenByRule_.end(), id) == hiddenByRule_.end();
}

void TabPages::Select(int page) {
  if (page < 0 || page >= static_cast<int>(pages_.size()) || !hasTab_[static_cast<size_t>(page)]) page = -1;
  selected_ = page;
  if (page >= 0) {
    int tab = 0;
    // The reverse of PageOfTab: the tab's number is how many earlier pages have one.
    for (int p = 0; p < page; ++p) tab += hasTab_[static_cast<size_t>(p)] ? 1 : 0;
    tabs_.Select(tab);
  }
  const HWND focus = GetFocus();
  // The chosen page's controls show before the others hide, so nothing flashes.
  for (const bool showing : {true, false}) {
    for (size_t p = 0; p < pages_.size(); ++p) {
      // The first pass takes only the chosen page, the second all the others. An id should stand
      // on one page only, since the second pass would hide it again. For -1 the first pass finds
      // nothing and every page hides.
      if ((static_cast<int>(p) == page) != showing) continue;
      for (int id : pages_[p].controls) {
        const HWND control = GetDlgItem(dialog_, id);
        if (!control || control == tabs_.Handle()) continue;
        const bool shown = ShownOnPage(id, static_cast<int>(p));
        // The keyboard stays on the tabs rather than on a control that disappears.
        if (!shown && focus && (control == focus || IsChild(control, focus))) SetFocus(tabs_.Handle());
        ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
      }
    }
  }
}

void TabPages::ShowTabs(const std::function<bool(int page)>& hasTab) {
  std::vector<bool> wanted(pages_.size());
  for (size_t p = 0; p < pages_.size(); ++p) wanted[p] = hasTab(static_cast<int>(p));
  if (wanted == hasTab_) return;
  hasTab_ = std::move(wanted);
  // Rebuilding deletes the tabs and with them the control's selection, so Select must follow to
  // restore it.
  RebuildTabs();
  Select(selected_);
}

void TabPages::RebuildTabs() {
  TabCtrl_DeleteAllItems(tabs_.Handle());
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (hasTab_[p]) tabs_.AddTab(pages_[p].caption);
  }
  tabs_.Show(tabs_.Count() > 0);
}

void TabPages::HideControl(int id, bool hidden) {
  // Erasing first keeps an id in the list at most once, so a single call with false undoes any
  // number with true.
  std::erase(hiddenByRule_, id);
  if (hidden) hiddenByRule_.push_back(id);
  Select(selected_);
}

COLORREF TabPages::BodyColour() {
  // Called for its side effect: it fills bodyColour_ when the brush is not cached yet.
  BodyBrush();
  return IsWindowVisible(dialog_) ? bodyColour_ : GetSysColor(COLOR_BTNFACE);
}

HBRUSH TabPages::BodyBrush() {
  // Controls painted while the dialog is still hidden (under Wine, check boxes
  // paint as soon as they are set) get the dialog's face: the tab control's
  // body can be read only once the dialog shows.
  if (!IsWindowVisible(dialog_)) return GetSysColorBrush(COLOR_BTNFACE);
  if (!bodyBrush_) {
    bodyColour_ = TabBodyColour(tabs_.Handle());
    bodyBrush_.Reset(CreateSolidBrush(bodyColour_));
  }
  return bodyBrush_.Get();
}

HBRUSH TabPages::StaticColour(HDC dc, HWND control) {
  wchar_t className[16] = {};
  GetClassNameW(control, className, 16);
  // Null makes the hook in Attach pass the message on to the dialog.
  if (lstrcmpiW(className, L"Edit") == 0) return nullptr;
  SetBkMode(dc, TRANSPARENT);
  return BodyBrush();
}

}  // namespace gd::win
