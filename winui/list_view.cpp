/*
 * Drives the system's list view through its messages, converting texts between UTF-8 and UTF-16.
 * Items, selection and check marks live in the control alone, so each query asks it afresh. State
 * changes made by the user or by the program come back as notifications to OnNotify, which sorts
 * them into check, selection and activation callbacks.
 */
#include "winui/list_view.h"

#include "package/utf8_text.h"

namespace gd::win {

namespace {

// The state image of a check-box item: 1 clear, 2 ticked, 0 not yet shown.
UINT CheckImage(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }

DWORD ViewStyle(ListView::View view) { return view == ListView::View::kIcons ? LVS_ICON : LVS_REPORT; }

}  // namespace

bool ListView::Create(HWND parent, const CreateArgs& args) {
  // With LVS_SHAREIMAGELISTS the control does not destroy its image lists when it goes; their
  // owner does. LVS_SHOWSELALWAYS keeps the selection visible while another window has the focus.
  DWORD style = WS_TABSTOP | ViewStyle(args.view) | LVS_SHAREIMAGELISTS | LVS_SHOWSELALWAYS;
  if (!args.multipleSelection) style |= LVS_SINGLESEL;
  if (!args.columnHeaders) style |= LVS_NOCOLUMNHEADER;
  if (!CreateControl(parent, args, WC_LISTVIEWW, style, WS_EX_CLIENTEDGE)) return false;
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  if (args.checkBoxes) extended |= LVS_EX_CHECKBOXES;
  ListView_SetExtendedListViewStyle(Handle(), extended);
  return true;
}

void ListView::SetView(View view) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  // The view is a field of several bits within the style, so the old value is cleared before the
  // new one is put in; the other styles stay as they were.
  SetWindowLongPtrW(Handle(), GWL_STYLE, (style & ~LONG_PTR{LVS_TYPEMASK}) | ViewStyle(view));
}

void ListView::SetImageList(HIMAGELIST images, View forView) {
  ListView_SetImageList(Handle(), images, forView == View::kIcons ? LVSIL_NORMAL : LVSIL_SMALL);
}

void ListView::AddColumn(std::string_view title, int width) {
  std::wstring text = WideFromUtf8(title);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = text.data();
  column.cx = width;
  // The header's item count is the index after the last column, so columns appear in the order
  // they are added.
  const int count = Header_GetItemCount(ListView_GetHeader(Handle()));
  ListView_InsertColumn(Handle(), count, &column);
}

int ListView::InsertItem(int index, std::string_view text, int image, LPARAM param) {
  std::wstring wide = WideFromUtf8(text);
  LVITEMW item{};
  // Without LVIF_IMAGE the control ignores iImage. Passing -1 with the flag set would mean
  // I_IMAGECALLBACK, and the control would ask its parent for the image.
  item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
  item.iItem = index;
  item.pszText = wide.data();
  item.iImage = image;
  item.lParam = param;
  return ListView_InsertItem(Handle(), &item);
}

void ListView::SetItemText(int index, int column, std::string_view text) {
  std::wstring wide = WideFromUtf8(text);
  ListView_SetItemText(Handle(), index, column, wide.data());
}

std::string ListView::ItemText(int index, int column) const {
  // The control copies at most the buffer's size: grow until the text fits.
  std::wstring text(64, L'\0');
  for (;;) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    const auto length = static_cast<size_t>(
        SendMessageW(Handle(), LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
    // The length excludes the NUL, so a result of 63 in a buffer of 64 may have been cut. It is
    // read again with 128; only a result that leaves room to spare is known to be whole.
    if (length + 1 < text.size()) {
      text.resize(length);
      return Utf8FromWide(text);
    }
    text.resize(text.size() * 2);
  }
}

LPARAM ListView::ItemParam(int index) const {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  return ListView_GetItem(Handle(), &item) ? item.lParam : 0;
}

int ListView::Count() const { return ListView_GetItemCount(Handle()); }
void ListView::DeleteItem(int index) { ListView_DeleteItem(Handle(), index); }
void ListView::Clear() { ListView_DeleteAllItems(Handle()); }

int ListView::SelectedIndex() const { return ListView_GetNextItem(Handle(), -1, LVNI_SELECTED); }

std::vector<int> ListView::SelectedIndices() const {
  std::vector<int> selected;
  // The search begins after the index given, so -1 includes item 0 and each hit is where the next
  // search starts. The indexes come out in ascending order.
  for (int i = -1; (i = ListView_GetNextItem(Handle(), i, LVNI_SELECTED)) >= 0;) selected.push_back(i);
  return selected;
}

void ListView::Select(int index, bool only) {
  // Index -1 addresses every item at once. This must come before the item is selected, or it would
  // be deselected again.
  if (only) ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED);
  ListView_SetItemState(Handle(), index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(Handle(), index, FALSE);
}

bool ListView::IsChecked(int index) const { return ListView_GetCheckState(Handle(), index) != 0; }

void ListView::SetChecked(int index, bool checked) { ListView_SetCheckState(Handle(), index, checked); }

bool ListView::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  switch (header.code) {
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      if (!onCheckChanged && !onSelectionChanged) return false;
      // A change with index -1 concerns the whole list and names no item to report.
      if (change.iItem < 0 || !(change.uChanged & LVIF_STATE)) return false;
      // The image number sits in bits 12 to 15 of the state: 0x1000 gives 1 and 0x2000 gives 2, so
      // a change from the first to the second reports a tick.
      const UINT oldCheck = CheckImage(change.uOldState);
      const UINT newCheck = CheckImage(change.uNewState);
      // From 0 the control is only showing the box of a new item.
      if (oldCheck != 0 && newCheck != oldCheck && onCheckChanged) onCheckChanged(change.iItem, newCheck == 2);
      // The XOR leaves the selected bit set only when it changed, so a mere focus change is not
      // reported. A deselection counts only when nothing stays selected: with items 2 and 4
      // selected, dropping 4 calls nothing.
      if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED && onSelectionChanged) {
        if (change.uNewState & LVIS_SELECTED) onSelectionChanged(change.iItem);
        else if (SelectedIndex() < 0) onSelectionChanged(-1);
      }
      return true;
    }
    case LVN_ITEMACTIVATE: {
      const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
      if (!onActivated) return false;
      // An activation without an item carries -1; it is taken as handled, but the callback does
      // not run.
      if (activate.iItem >= 0) onActivated(activate.iItem);
      return true;
    }
  }
  return false;
}

}  // namespace gd::win
