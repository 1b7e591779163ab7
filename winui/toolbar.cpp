/*
 * Wraps the system's toolbar control: buttons are added under an id, and clicks, drop-downs and
 * keys come back as callbacks carrying that id. Create has to come first, since the other methods
 * talk to the control's window. Tooltips, texts and image indexes are kept here by id, because the
 * control and its tooltip point into these strings and bold buttons are painted from them.
 * Notifications arrive in OnCommand and OnNotify, keys in OnControlMessage, which moves a light
 * over the buttons and then gives the keyboard back to the window that had it.
 */
#include "winui/toolbar.h"

#include <algorithm>

#include "package/utf8_text.h"
#include "winui/dc.h"

namespace gd::win {

bool Toolbar::Create(HWND parent, const CreateArgs& args) {
  const DWORD style = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | (args.textBesideImages ? TBSTYLE_LIST : 0);
  if (!CreateControl(parent, args, TOOLBARCLASSNAMEW, style)) return false;
  // The control must know the size of TBBUTTON before the first button is added.
  SendMessageW(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // A button without a text has no room kept for one.
  SendMessageW(Handle(), TB_SETMAXTEXTROWS, args.textBesideImages ? 1 : 0, 0);
  // Without this style a BTNS_DROPDOWN button has no arrow part of its own to click.
  SendMessageW(Handle(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  // The control does not take over the image list: the caller keeps it alive and frees it.
  SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(args.images));
  // The tooltip asks the toolbar's parent for its texts: its requests come here too.
  if (auto tooltip = reinterpret_cast<HWND>(SendMessageW(Handle(), TB_GETTOOLTIPS, 0, 0))) AttachPart(tooltip);
  return SeeControlMessages();
}

void Toolbar::TakeKeyboard() {
  const HWND focus = GetFocus();
  // Called again while the bar already has the keyboard, this keeps the window remembered the
  // first time.
  if (focus != Handle()) focusBefore_ = focus;
  SetFocus(Handle());
  MoveLight(1, true);
}

int Toolbar::HotButton() const {
  // The control speaks of the lit button by position, callers by id, so the position is looked up.
  // With nothing lit the position is -1.
  const auto index = static_cast<int>(SendMessageW(Handle(), TB_GETHOTITEM, 0, 0));
  if (index < 0) return -1;
  TBBUTTON tb{};
  if (!SendMessageW(Handle(), TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tb))) return -1;
  return tb.idCommand;
}

// Only the sign of step counts. With toEnd the search starts outside the bar, so step 1 finds the
// first usable button and step -1 the last. If no usable button lies ahead, the light stays where
// it is.
void Toolbar::MoveLight(int step, bool toEnd) {
  const auto count = static_cast<int>(SendMessageW(Handle(), TB_BUTTONCOUNT, 0, 0));
  const auto usable = [&](int index) {
    TBBUTTON tb{};
    SendMessageW(Handle(), TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tb));
    return !(tb.fsStyle & BTNS_SEP) && (tb.fsState & TBSTATE_ENABLED) && !(tb.fsState & TBSTATE_HIDDEN);
  };
  const int lit = static_cast<int>(SendMessageW(Handle(), TB_GETHOTITEM, 0, 0));
  const int direction = step < 0 ? -1 : 1;
  // From beyond an end (Home, End, or nothing lit yet) or from the lit button.
  const int from = (toEnd || lit < 0) ? (direction > 0 ? -1 : count) : lit;
  for (int i = from + direction; i >= 0 && i < count; i += direction) {
    if (!usable(i)) continue;
    SendMessageW(Handle(), TB_SETHOTITEM, static_cast<WPARAM>(i), 0);
    return;
  }
}

void Toolbar::LeaveKeyboard() {
  SendMessageW(Handle(), TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
  // Copied first, because moving the focus brings WM_KILLFOCUS, which clears the member.
  const HWND back = focusBefore_;
  focusBefore_ = nullptr;
  // The remembered window may be gone by now; then the parent gets the keyboard. If the focus has
  // already moved elsewhere, it is left there.
  if (GetFocus() == Handle()) SetFocus(back && IsWindow(back) ? back : GetParent(Handle()));
}

LRESULT Toolbar::OnControlMessage(UINT msg, WPARAM wp, LPARAM /*lp*/) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Otherwise a dialog would use the arrow keys to move between its controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      switch (wp) {
        case VK_LEFT: MoveLight(-1); return 0;
        case VK_RIGHT: MoveLight(1); return 0;
        case VK_HOME: MoveLight(1, true); return 0;
        case VK_END: MoveLight(-1, true); return 0;
        case VK_ESCAPE: LeaveKeyboard(); return 0;
        case VK_RETURN:
        case VK_SPACE: {
          // Read before leaving, which puts the light out. The callback comes last, so it runs
          // with the keyboard already given back; with nothing lit the key merely leaves the bar.
          const int id = HotButton();
          LeaveKeyboard();
          if (id >= 0 && onClick) onClick(id);
          return 0;
        }
      }
      break;
    case WM_CHAR:
      return 0;  // the bar's keys are handled above; nothing to type into
    case WM_KILLFOCUS:
      // Also reached when the focus goes without LeaveKeyboard, for example by a click elsewhere.
      // The light must not stay on, and the next TakeKeyboard remembers afresh.
      SendMessageW(Handle(), TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
      focusBefore_ = nullptr;
      break;
  }
  return DefaultHandling();
}

void Toolbar::AddButton(const Button& button) {
  tooltips_[button.id] = WideFromUtf8(button.tooltip);
  // The toolbar keeps a pointer to the text: it lives here as long as the button.
  const std::wstring& text = texts_[button.id] = WideFromUtf8(button.text);
  TBBUTTON tb{};
  tb.iBitmap = button.image;
  // Kept for DrawBoldButton, which paints the image itself.
  buttonImages_[button.id] = button.image;
  tb.idCommand = button.id;
  tb.fsState = TBSTATE_ENABLED;
  // A dropDown button opens its menu wherever it is clicked; an arrowDropDown one only on its
  // arrow, and clicks on the rest.
  tb.fsStyle = static_cast<BYTE>(BTNS_BUTTON | (button.toggle ? BTNS_CHECK : 0) |
                                 (button.dropDown ? BTNS_WHOLEDROPDOWN : 0) |
                                 (button.arrowDropDown ? BTNS_DROPDOWN : 0) |
                                 (text.empty() ? 0 : BTNS_AUTOSIZE | BTNS_SHOWTEXT));
  tb.iString = text.empty() ? -1 : reinterpret_cast<INT_PTR>(text.c_str());
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&tb));
  if (button.bold && !text.empty()) {
    boldButtons_.insert(button.id);
    // Comes after the button is in the control, since the fitting starts from the width the
    // control gave it.
    FitBoldText(button.id, text);
  }
}

// The bold font is the same font with only its weight changed. Set the font before adding bold
// buttons: their widths are fitted as they are added, not here.
void Toolbar::SetTextFont(HFONT font) {
  SetFont(font);
  LOGFONTW regular{};
  GetObjectW(font, sizeof regular, &regular);
  regular.lfWeight = FW_BOLD;
  boldFont_.Reset(CreateFontIndirectW(&regular));
}

void Toolbar::FitBoldText(int id, const std::wstring& text) {
  if (!boldFont_) SetTextFont(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
  const auto regularFont = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  WindowDc dc(Handle());
  SIZE regular{}, bold{};
  {
    SelectObjectScope select(dc.Get(), regularFont ? regularFont : GetStockObject(DEFAULT_GUI_FONT));
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &regular);
  }
  {
    SelectObjectScope select(dc.Get(), boldFont_.Get());
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &bold);
  }
  const RECT now = ButtonRect(id);
  TBBUTTONINFOW info{};
  info.cbSize = sizeof info;
  info.dwMask = TBIF_SIZE;
  // The control measured the text in the regular font, so only the difference is added: a button
  // 110 wide whose text grows from 90 to 99 becomes 119. It is never made narrower.
  info.cx = static_cast<WORD>(now.right - now.left + std::max(0L, bold.cx - regular.cx));
  SendMessageW(Handle(), TB_SETBUTTONINFOW, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&info));
}

LRESULT Toolbar::OnCustomDraw(const NMTBCUSTOMDRAW& draw) const {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // Each button's own drawing stage is asked for only when there is a bold one; otherwise the
      // control paints alone.
      return boldButtons_.empty() ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
      const int id = static_cast<int>(draw.nmcd.dwItemSpec);
      if (!boldButtons_.contains(id) || !boldFont_) return CDRF_DODEFAULT;
      // Not every toolbar takes a font from its custom draw (Wine's does not):
      // a bold button is drawn whole here.
      DrawBoldButton(draw.nmcd.hdc, draw.nmcd.rc, id, draw.nmcd.uItemState);
      // Keeps the control from painting its regular text over the bold one.
      return CDRF_SKIPDEFAULT;
    }
  }
  return CDRF_DODEFAULT;
}

void Toolbar::DrawBoldButton(HDC dc, const RECT& button, int id, UINT state) const {
  FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
  RECT edge = button;
  if (state & (CDIS_SELECTED | CDIS_CHECKED)) {
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
  } else if (state & CDIS_HOT) {
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
  }
  // A button held down shifts its image and text by one pixel.
  const int pressed = (state & CDIS_SELECTED) ? 1 : 0;
  int imageWidth = 0, imageHeight = 0;
  const auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(Handle(), TB_GETIMAGELIST, 0, 0));
  if (images) ImageList_GetIconSize(images, &imageWidth, &imageHeight);
  const int height = button.bottom - button.top;
  // Centres the image vertically and serves as the gap on both its sides. A height of 30 with a 16
  // pixel image gives 7, so the text starts at 7 + 16 + 7 = 30; a height of 18 would give 1 and is
  // raised to 2.
  const int padding = std::max(2, (height - imageHeight) / 2);
  const auto image = buttonImages_.find(id);
  if (images && image != buttonImages_.end()) {
    ImageList_Draw(images, image->second, dc, button.left + padding + pressed, button.top + padding + pressed,
                   (state & CDIS_DISABLED) ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT);
  }
  const auto text = texts_.find(id);
  if (text == texts_.end()) return;
  SelectObjectScope select(dc, boldFont_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor((state & CDIS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  RECT box{button.left + padding + imageWidth + padding + pressed, button.top + pressed, button.right, button.bottom + pressed};
  DrawTextW(dc, text->second.c_str(), static_cast<int>(text->second.size()), &box,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Toolbar::AddSeparator() {
  TBBUTTON tb{};
  tb.fsStyle = BTNS_SEP;
  tb.iString = -1;
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&tb));
}

RECT Toolbar::ButtonRect(int id) const {
  RECT r{};
  // Asks by id, not by position, and answers in client coordinates. For an id the control does not
  // know the rectangle stays empty.
  SendMessageW(Handle(), TB_GETRECT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&r));
  return r;
}

bool Toolbar::OnCommand(int id, int /*code*/, LRESULT& result) {
  result = 0;
  if (!onClick) return false;
  onClick(id);
  return true;
}

bool Toolbar::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  switch (header.code) {
    case NM_CUSTOMDRAW:
      // The tooltip sends this code as well, with a different structure behind the header, so the
      // sender is checked before the cast.
      if (header.hwndFrom != Handle()) return false;
      result = OnCustomDraw(reinterpret_cast<const NMTBCUSTOMDRAW&>(header));
      return true;
    case TTN_GETDISPINFOW: {
      auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
      const auto text = tooltips_.find(static_cast<int>(header.idFrom));
      if (text == tooltips_.end()) return false;
      // With no module given, lpszText is taken as a string and not as a resource. It points into
      // tooltips_, which owns it.
      info.hinst = nullptr;
      info.lpszText = const_cast<wchar_t*>(text->second.c_str());
      return true;
    }
    case TBN_DROPDOWN: {
      const auto& drop = reinterpret_cast<const NMTOOLBARW&>(header);
      if (!onDropDown) return false;
      RECT r = ButtonRect(drop.iItem);
      MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
      onDropDown(drop.iItem, r);
      // Tells the control that the drop-down was dealt with, so no click follows.
      result = TBDDRET_DEFAULT;
      return true;
    }
  }
  return false;
}

}  // namespace gd::win
