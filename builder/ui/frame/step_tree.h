// The step tree on the left of the main window: one node per step, each drawn
// by us with the step's icon, its text bold when selected and underlined under
// the mouse.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "builder/ui/frame_art.h"
#include "builder/ui/steps.h"
#include "winui/tree_view.h"
#include "winui/window.h"

namespace gd {

class StepTree : public win::TreeView {
 public:
  bool Create(HWND parent, int id);
  // Icons, fonts and node height for the window's DPI.
  void SetDpi(UINT dpi);
  // Selects the step's node without reporting it through onStepChosen.
  void SelectStep(Step step);

  // The user chose a node (mouse or keys).
  std::function<void(Step step)> onStepChosen;

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
  // The tree's own mouse messages, for the node under the mouse.
  LRESULT OnControlMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  LRESULT OnCustomDraw(const NMTVCUSTOMDRAW& draw) const;
  void DrawNode(HDC dc, const RECT& row, Step step, bool selected, bool hot) const;
  void SetHot(HTREEITEM node);

  std::array<HTREEITEM, kStepCount> nodes_{};
  std::array<OwnedIcon, kStepCount> icons_;
  // Regular, bold, underlined, bold underlined.
  std::array<win::GdiObject<HFONT>, 4> fonts_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HTREEITEM hot_ = nullptr;
  bool selectingByProgram_ = false;
};

}  // namespace gd
