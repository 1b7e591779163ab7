// A list view in report view (rows and columns) or icon view, with optional
// check boxes: the effect check list of both programs (trans/effect_picker.h,
// a report view with check boxes and no column headers, adopted from the
// dialog's template).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "winui/control.h"

namespace gd::win {

class ListView : public Control {
 public:
  enum class View { kReport, kIcons };
  struct CreateArgs : ControlArgs {
    View view = View::kReport;
    bool checkBoxes = false;
    bool multipleSelection = false;
    bool columnHeaders = true;
  };

  bool Create(HWND parent, const CreateArgs& args);

  void SetView(View view);
  // Borrowed, not owned (winui/image_list.h): small images for the report view,
  // large ones for the icon view.
  void SetImageList(HIMAGELIST images, View forView);
  void AddColumn(std::string_view title, int width);

  // Inserts before `index` (at the end when past it); returns the item's index.
  int InsertItem(int index, std::string_view text, int image = -1, LPARAM param = 0);
  void SetItemText(int index, int column, std::string_view text);
  std::string ItemText(int index, int column = 0) const;
  LPARAM ItemParam(int index) const;
  int Count() const;
  void DeleteItem(int index);
  void Clear();

  // The first selected item, -1 when none.
  int SelectedIndex() const;
  std::vector<int> SelectedIndices() const;
  // Selects and focuses the item; with `only`, every other item is deselected.
  void Select(int index, bool only = true);
  bool IsChecked(int index) const;
  void SetChecked(int index, bool checked);

  // An item became selected (its index), or the last selected one was
  // deselected (-1). Also when the program selects.
  std::function<void(int index)> onSelectionChanged;
  // A check box was ticked or cleared.
  std::function<void(int index, bool checked)> onCheckChanged;
  // Double click or Enter on an item.
  std::function<void(int index)> onActivated;

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
};

}  // namespace gd::win
