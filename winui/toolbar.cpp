/*
 * Drives the system's toolbar control by messages and turns its notifications back into callbacks.
 * Create comes first, since it sets the structure size and images that added buttons rely on.
 * AddButton also stores each tooltip under the button's id, and OnNotify later lends that stored
 * text to the tooltip. A plain press arrives in OnCommand, a drop-down press in OnNotify.
 */
#include "winui/toolbar.h"

#include "package/utf8_text.h"

namespace gd::win {

bool Toolbar::Create(HWND parent, const CreateArgs& args) {
  if (!CreateControl(parent, args, TOOLBARCLASSNAMEW, TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER)) return false;
  // Has to precede the first added button: the control reads TBBUTTON by this size.
  SendMessageW(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(Handle(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(args.images));
  // The tooltip asks the toolbar's parent for its texts: its requests come here too.
  if (auto tooltip = reinterpret_cast<HWND>(SendMessageW(Handle(), TB_GETTOOLTIPS, 0, 0))) AttachPart(tooltip);
  return true;
}

void Toolbar::AddButton(const Button& button) {
  tooltips_[button.id] = WideFromUtf8(button.tooltip);
  TBBUTTON tb{};
  tb.iBitmap = button.image;
  tb.idCommand = button.id;
  tb.fsState = TBSTATE_ENABLED;
  // A whole drop-down has no separate arrow part, so pressing it anywhere sends TBN_DROPDOWN in
  // place of a command.
  tb.fsStyle = static_cast<BYTE>(BTNS_BUTTON | (button.toggle ? BTNS_CHECK : 0) |
                                 (button.dropDown ? BTNS_WHOLEDROPDOWN : 0));
  tb.iString = -1;
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&tb));
}

void Toolbar::AddSeparator() {
  TBBUTTON tb{};
  tb.fsStyle = BTNS_SEP;
  tb.iString = -1;
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&tb));
}

RECT Toolbar::ButtonRect(int id) const {
  RECT r{};
  SendMessageW(Handle(), TB_GETRECT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&r));
  return r;
}

bool Toolbar::OnCommand(int id, int /*code*/, LRESULT& result) {
  result = 0;
  // Without a callback the command is reported as not handled.
  if (!onClick) return false;
  onClick(id);
  return true;
}

bool Toolbar::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  switch (header.code) {
    case TTN_GETDISPINFOW: {
      auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
      const auto text = tooltips_.find(static_cast<int>(header.idFrom));
      if (text == tooltips_.end()) return false;
      info.hinst = nullptr;
      // The tooltip gets a pointer into the map, not a copy. Adding other buttons leaves it valid,
      // as map entries do not move, but adding the same id again replaces the text.
      info.lpszText = const_cast<wchar_t*>(text->second.c_str());
      return true;
    }
    case TBN_DROPDOWN: {
      const auto& drop = reinterpret_cast<const NMTOOLBARW&>(header);
      if (!onDropDown) return false;
      RECT r = ButtonRect(drop.iItem);
      MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
      onDropDown(drop.iItem, r);
      result = TBDDRET_DEFAULT;
      return true;
    }
  }
  return false;
}

}  // namespace gd::win
