/*
 * Turns WM_SIZE into an OnSize call and leaves other messages to win::Dialog.
 */
#include "builder/ui/pages/step_page.h"

namespace gd {

INT_PTR StepPage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SIZE) {
    OnSize(LOWORD(lp), HIWORD(lp));
    return TRUE;
  }
  return win::Dialog::DlgProc(msg, wp, lp);
}

}  // namespace gd
