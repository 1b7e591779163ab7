#include "builder/ui/create/build_progress_window.h"

#include <commctrl.h>

#include "builder/ui/frame_ids.h"

namespace gd {

bool BuildProgressWindow::Open(HWND owner) {
  if (!CreateModeless(owner, IDD_BUILD_PROGRESS)) return false;
  position_ = 0;
  SendDlgItemMessageW(Handle(), IDC_BUILD_PROGRESS_BAR, PBM_SETPOS, 0, 0);
  ShowWindow(Handle(), SW_SHOW);
  Repaint();
  return true;
}

void BuildProgressWindow::SetMaximum(int maximum) {
  maximum_ = maximum;
  SendDlgItemMessageW(Handle(), IDC_BUILD_PROGRESS_BAR, PBM_SETRANGE32, 0, maximum);
  Repaint();
}

void BuildProgressWindow::Step() {
  ++position_;
  SendDlgItemMessageW(Handle(), IDC_BUILD_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
  Repaint();
}

void BuildProgressWindow::Fill() {
  position_ = maximum_;
  SendDlgItemMessageW(Handle(), IDC_BUILD_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
  Repaint();
}

void BuildProgressWindow::Repaint() {
  if (!Handle()) return;
  // Only this window's messages: nothing meant for the main window may run in
  // the middle of a build.
  MSG msg;
  while (PeekMessageW(&msg, Handle(), 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace gd
