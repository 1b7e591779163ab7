#include "builder/ui/frame/step_tree.h"

#include <commctrl.h>

#include "builder/ui/frame_fonts.h"
#include "package/utf8_text.h"
#include "winui/dpi.h"

namespace gd {
namespace {

// The node's layout at 96 DPI, from its top-left corner.
constexpr int kIconSize = 36;
constexpr int kIconTop = 1;
constexpr int kTextLeft = 40;
constexpr int kTextTop = 10;
constexpr int kNodeHeight = 40;

COLORREF ColourOr(COLORREF colour, int systemColour) {
  return colour == static_cast<COLORREF>(-1) ? GetSysColor(systemColour) : colour;
}

}  // namespace

bool StepTree::Create(HWND parent, int id) {
  win::TreeView::CreateArgs args;
  args.id = id;
  args.lines = false;
  if (!win::TreeView::Create(parent, args)) return false;
  SetWindowLongPtrW(Handle(), GWL_STYLE, GetWindowLongPtrW(Handle(), GWL_STYLE) | TVS_FULLROWSELECT);
  for (int i = 0; i < kStepCount; ++i) nodes_[i] = InsertItem(TVI_ROOT, TextOf(StepAt(i)).caption, -1, -1, i);
  SeeControlMessages();
  onSelectionChanged = [this](HTREEITEM, LPARAM param) {
    if (!selectingByProgram_ && onStepChosen) onStepChosen(StepAt(static_cast<int>(param)));
  };
  return true;
}

void StepTree::SetDpi(UINT dpi) {
  dpi_ = dpi;
  const int iconSize = win::ScaleForDpi(kIconSize, dpi);
  for (int i = 0; i < kStepCount; ++i) icons_[i] = StepIcon(StepAt(i), iconSize);
  fonts_[0] = MessageFont(dpi);
  fonts_[1] = MessageFont(dpi, {.bold = true});
  fonts_[2] = MessageFont(dpi, {.underline = true});
  fonts_[3] = MessageFont(dpi, {.bold = true, .underline = true});
  SetFont(fonts_[0].Get());
  TreeView_SetItemHeight(Handle(), win::ScaleForDpi(kNodeHeight, dpi));
  InvalidateRect(Handle(), nullptr, TRUE);
}

void StepTree::SelectStep(Step step) {
  selectingByProgram_ = true;
  Select(nodes_[IndexOf(step)]);
  selectingByProgram_ = false;
}

bool StepTree::OnNotify(NMHDR& header, LRESULT& result) {
  if (header.code == NM_CUSTOMDRAW && header.hwndFrom == Handle()) {
    result = OnCustomDraw(reinterpret_cast<const NMTVCUSTOMDRAW&>(header));
    return true;
  }
  return win::TreeView::OnNotify(header, result);
}

LRESULT StepTree::OnCustomDraw(const NMTVCUSTOMDRAW& draw) const {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
      const auto node = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
      DrawNode(draw.nmcd.hdc, draw.nmcd.rc, StepAt(static_cast<int>(draw.nmcd.lItemlParam)), node == Selected(),
               node == hot_);
      return CDRF_SKIPDEFAULT;
    }
  }
  return CDRF_DODEFAULT;
}

void StepTree::DrawNode(HDC dc, const RECT& row, Step step, bool selected, bool hot) const {
  const COLORREF background = ColourOr(TreeView_GetBkColor(Handle()), COLOR_WINDOW);
  const COLORREF text = ColourOr(TreeView_GetTextColor(Handle()), COLOR_WINDOWTEXT);
  win::GdiObject<HBRUSH> brush(CreateSolidBrush(background));
  FillRect(dc, &row, brush.Get());
  const int iconSize = win::ScaleForDpi(kIconSize, dpi_);
  if (const HICON icon = icons_[IndexOf(step)].get()) {
    DrawIconEx(dc, row.left, row.top + win::ScaleForDpi(kIconTop, dpi_), icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
  }
  const HFONT font = fonts_[(selected ? 1 : 0) + (hot ? 2 : 0)].Get();
  win::SelectObjectScope select(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  RECT textBox{row.left + win::ScaleForDpi(kTextLeft, dpi_), row.top + win::ScaleForDpi(kTextTop, dpi_), row.right,
               row.bottom};
  const std::wstring caption = WideFromUtf8(TextOf(step).caption);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textBox, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void StepTree::SetHot(HTREEITEM node) {
  if (node == hot_) return;
  for (HTREEITEM changed : {hot_, node}) {
    RECT row{};
    if (changed && TreeView_GetItemRect(Handle(), changed, &row, FALSE)) InvalidateRect(Handle(), &row, FALSE);
  }
  hot_ = node;
}

LRESULT StepTree::OnControlMessage(UINT msg, WPARAM /*wp*/, LPARAM lp) {
  switch (msg) {
    case WM_MOUSEMOVE: {
      TVHITTESTINFO hit{};
      hit.pt = POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      SetHot(TreeView_HitTest(Handle(), &hit));
      TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle(), 0};
      TrackMouseEvent(&leave);
      break;
    }
    case WM_MOUSELEAVE:
      SetHot(nullptr);
      break;
  }
  return DefaultHandling();
}

}  // namespace gd
