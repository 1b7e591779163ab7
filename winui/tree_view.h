// A tree view: the builder's step tree.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>

#include "winui/control.h"

namespace gd::win {

class TreeView : public Control {
 public:
  struct CreateArgs : ControlArgs {
    bool lines = true;  // lines and buttons beside the items
  };

  bool Create(HWND parent, const CreateArgs& args);

  // Borrowed, not owned (winui/image_list.h).
  void SetImageList(HIMAGELIST images);
  // Appends a child of `parent` (a top-level item for TVI_ROOT).
  HTREEITEM InsertItem(HTREEITEM parent, std::string_view text, int image = -1, int selectedImage = -1,
                       LPARAM param = 0);
  std::string ItemText(HTREEITEM item) const;
  LPARAM ItemParam(HTREEITEM item) const;
  HTREEITEM Selected() const { return TreeView_GetSelection(Handle()); }
  void Select(HTREEITEM item) { TreeView_SelectItem(Handle(), item); }
  void Expand(HTREEITEM item) { TreeView_Expand(Handle(), item, TVE_EXPAND); }
  void DeleteItem(HTREEITEM item) { TreeView_DeleteItem(Handle(), item); }
  void Clear() { TreeView_DeleteAllItems(Handle()); }
  int Count() const { return static_cast<int>(TreeView_GetCount(Handle())); }

  // The selection moved (by the user or the program); null when nothing is selected.
  std::function<void(HTREEITEM item, LPARAM param)> onSelectionChanged;

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
};

}  // namespace gd::win
