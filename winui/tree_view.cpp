/*
 * Wraps the system tree view, taking and returning UTF-8 text while the control works in UTF-16.
 * Each item carries a caller-defined LPARAM, set by InsertItem, read by ItemParam and passed along
 * with selection changes.
 */
#include "winui/tree_view.h"

#include <iterator>

#include "package/utf8_text.h"

namespace gd::win {

bool TreeView::Create(HWND parent, const CreateArgs& args) {
  DWORD style = WS_TABSTOP | TVS_SHOWSELALWAYS;
  if (args.lines) style |= TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT;
  return CreateControl(parent, args, WC_TREEVIEWW, style, WS_EX_CLIENTEDGE);
}

void TreeView::SetImageList(HIMAGELIST images) { TreeView_SetImageList(Handle(), images, TVSIL_NORMAL); }

HTREEITEM TreeView::InsertItem(HTREEITEM parent, std::string_view text, int image, int selectedImage,
                               LPARAM param) {
  std::wstring wide = WideFromUtf8(text);
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  // A negative image leaves both mask flags unset, so the control ignores the image fields. With
  // image 3 and selectedImage -1, the item shows 3 in both states.
  if (image >= 0) {
    insert.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage >= 0 ? selectedImage : image;
  }
  insert.item.pszText = wide.data();
  insert.item.lParam = param;
  return TreeView_InsertItem(Handle(), &insert);
}

std::string TreeView::ItemText(HTREEITEM item) const {
  // Tree items hold short names; a longer one is cut at this size.
  wchar_t text[1024] = {};
  TVITEMW query{};
  query.mask = TVIF_TEXT;
  query.hItem = item;
  query.pszText = text;
  query.cchTextMax = static_cast<int>(std::size(text));
  if (!TreeView_GetItem(Handle(), &query)) return {};
  // Reads through query.pszText, not text, since the control may point it at a buffer of its own
  // instead of filling ours.
  return Utf8FromWide(query.pszText);
}

LPARAM TreeView::ItemParam(HTREEITEM item) const {
  TVITEMW query{};
  query.mask = TVIF_PARAM;
  query.hItem = item;
  // 0 can mean either a failed query or an item stored with 0.
  return TreeView_GetItem(Handle(), &query) ? query.lParam : 0;
}

bool TreeView::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  if (header.code != TVN_SELCHANGEDW) return false;
  const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
  // A cleared selection has a null item, reported with param 0.
  if (onSelectionChanged) onSelectionChanged(change.itemNew.hItem, change.itemNew.hItem ? change.itemNew.lParam : 0);
  return true;
}

}  // namespace gd::win
