#include "builder/ui/create/build_progress_window.h"

#include <commctrl.h>

#include "builder/ui/frame_ids.h"

namespace gd {

namespace {

// A click is seen within this, and the window stays responsive.
constexpr std::chrono::milliseconds kAnswerEvery(10);

}  // namespace

bool BuildProgressWindow::Open(HWND owner) {
  if (!CreateModeless(owner, IDD_BUILD_PROGRESS)) return false;
  position_ = 0;
  cancelled_ = false;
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

bool BuildProgressWindow::CancelRequested() {
  if (!cancelled_ && std::chrono::steady_clock::now() - lastAnswered_ >= kAnswerEvery) AnswerMessages();
  return cancelled_;
}

void BuildProgressWindow::OnCommand(int id, int) {
  // Escape and the system's close request come as IDCANCEL too.
  if (id != IDCANCEL) {
    DefaultHandling();
    return;
  }
  cancelled_ = true;
  // The build stops at its next question, within milliseconds; the window goes
  // now, not after the work file is deleted, which takes a while for a large one.
  // Its owner takes the activation back as it goes: enabled already, though it
  // sees no message before the build has ended (AnswerMessages).
  if (const HWND owner = GetWindow(Handle(), GW_OWNER)) EnableWindow(owner, TRUE);
  ShowWindow(Handle(), SW_HIDE);
}

void BuildProgressWindow::Repaint() {
  if (!Handle()) return;
  AnswerMessages();
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void BuildProgressWindow::AnswerMessages() {
  lastAnswered_ = std::chrono::steady_clock::now();
  if (!Handle()) return;
  MSG msg;
  while (PeekMessageW(&msg, Handle(), 0, 0, PM_REMOVE)) {
    if (IsDialogMessageW(Handle(), &msg)) continue;  // Escape, and the keyboard on the button
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace gd
