/*
 * Keeps no items of its own: the system's list box holds the texts as UTF-16 and the caller's
 * number as each item's data, and the methods convert from and to UTF-8 on the way. Callers work
 * with the control's indexes, which shift when an item is inserted or deleted before them.
 * Notifications reach OnCommand, which hands the callbacks the selection as it stands at that
 * moment.
 */
#include "winui/list_box.h"

#include <algorithm>

#include "package/utf8_text.h"

namespace gd::win {

bool ListBox::Create(HWND parent, const CreateArgs& args) {
  DWORD style = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  if (args.sorted) style |= LBS_SORT;
  return CreateControl(parent, args, L"LISTBOX", style, WS_EX_CLIENTEDGE);
}

int ListBox::AddItem(std::string_view text, LPARAM param) {
  const std::wstring wide = WideFromUtf8(text);
  const auto index = static_cast<int>(SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
  // A sorted list may put the item anywhere, so the number goes to the index the control returned.
  // A negative index means that nothing was added.
  if (index >= 0) SendMessageW(Handle(), LB_SETITEMDATA, static_cast<WPARAM>(index), param);
  return index;
}

std::string ListBox::ItemText(int index) const {
  const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  // LB_GETTEXTLEN leaves out the NUL that LB_GETTEXT writes: a text of 5 characters needs 6, and
  // is cut back to 5 afterwards.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(
      SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()))));
  return Utf8FromWide(text);
}

void ListBox::FitScrollWidth(int margin) {
  const HWND list = Handle();
  const HDC dc = GetDC(list);
  // A device context from GetDC starts with the system's default font, so widths would be wrong
  // without selecting the list's own.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  LONG widest = 0;
  for (int i = 0, count = Count(); i < count; ++i) {
    const std::wstring text = WideFromUtf8(ItemText(i));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, size.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + margin), 0);
}

bool ListBox::OnCommand(int /*id*/, int code, LRESULT& result) {
  result = 0;
  if (code == LBN_SELCHANGE && onSelectionChanged) {
    onSelectionChanged(Selected());
    return true;
  }
  if (code == LBN_DBLCLK && onDoubleClick) {
    onDoubleClick(Selected());
    return true;
  }
  return false;
}

}  // namespace gd::win
