#include "builder/ui/frame/focus_cycle.h"

#include <algorithm>

namespace gd {
namespace {

// More tab stops than any page has: a loop of GetNextDlgTabItem that never
// comes back to its start ends here.
constexpr size_t kMostStopsOnAPart = 400;

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool Usable(HWND hwnd) { return hwnd && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

bool HoldsControls(HWND part) { return (GetWindowLongPtrW(part, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0; }

// The part's tab stops in the dialog manager's order.
std::vector<HWND> TabStopsOf(HWND part) {
  std::vector<HWND> stops;
  const HWND first = GetNextDlgTabItem(part, nullptr, FALSE);
  if (!first || !IsChild(part, first)) return stops;
  for (HWND at = first; at && stops.size() < kMostStopsOnAPart;) {
    // Without any tab stop the call answers its starting control, stop or not.
    if (GetWindowLongPtrW(at, GWL_STYLE) & WS_TABSTOP) stops.push_back(at);
    at = GetNextDlgTabItem(part, at, FALSE);
    if (at == first || std::find(stops.begin(), stops.end(), at) != stops.end()) break;
  }
  return stops;
}

}  // namespace

void FocusCycle::Attach(HWND window, Parts parts) {
  window_ = window;
  parts_ = std::move(parts);
}

std::vector<FocusCycle::Stop> FocusCycle::Stops() const {
  std::vector<Stop> stops;
  if (!parts_) return stops;
  for (HWND part : parts_()) {
    if (!Usable(part)) continue;
    if (HoldsControls(part)) {
      for (HWND control : TabStopsOf(part)) stops.push_back({control, part});
    } else {
      stops.push_back({part, part});
    }
  }
  return stops;
}

HWND FocusCycle::Next(const std::vector<Stop>& stops, HWND focus, bool backwards) const {
  const auto count = static_cast<ptrdiff_t>(stops.size());
  const auto step = [&](ptrdiff_t index) {
    const ptrdiff_t next = backwards ? index - 1 : index + 1;
    return stops[static_cast<size_t>((next + count) % count)].control;
  };
  // The focus on a stop, or on a part of one (the edit box of a combo box).
  for (HWND at = focus; at && at != window_; at = GetParent(at)) {
    for (ptrdiff_t i = 0; i < count; ++i) {
      if (stops[static_cast<size_t>(i)].control == at) return step(i);
    }
  }
  // The focus on a page's control that is no stop (a radio button an arrow
  // moved to): the page's own order says where it goes, unless that wraps
  // round the page, when the next part's stop does.
  for (ptrdiff_t i = 0; i < count; ++i) {
    const Stop& stop = stops[static_cast<size_t>(i)];
    if (stop.part == stop.control || !IsChild(stop.part, focus)) continue;
    const HWND target = GetNextDlgTabItem(stop.part, focus, backwards ? TRUE : FALSE);
    ptrdiff_t first = i, last = i;
    while (last + 1 < count && stops[static_cast<size_t>(last + 1)].part == stop.part) ++last;
    for (ptrdiff_t j = first; j <= last; ++j) {
      if (stops[static_cast<size_t>(j)].control != target) continue;
      if (backwards ? j == last : j == first) break;  // it wrapped round the page
      return target;
    }
    return step(backwards ? first : last);
  }
  // The focus elsewhere (the window itself, the toolbar): the round starts.
  return backwards ? stops.back().control : stops.front().control;
}

bool FocusCycle::OnKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB || !window_) return false;
  if (Down(VK_CONTROL) || Down(VK_MENU)) return false;
  if (msg.hwnd != window_ && !IsChild(window_, msg.hwnd)) return false;
  // A control that takes Tab as its own input keeps it, as in a dialog.
  MSG asked = msg;
  if (msg.hwnd != window_ &&
      (SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&asked)) & DLGC_WANTTAB)) {
    return false;
  }
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) return false;
  const HWND target = Next(stops, GetFocus(), Down(VK_SHIFT));
  // From now on the window shows where the focus is, as a dialog does once
  // the keyboard is used.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  SetFocus(target);
  // An edit box reached by Tab has its text selected, ready to be typed over.
  if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(target, EM_SETSEL, 0, -1);
  return true;
}

}  // namespace gd
