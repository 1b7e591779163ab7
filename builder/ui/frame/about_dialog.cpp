/*
 * Runs a modal dialog that ends on OK or Cancel and leaves other commands to the default handling.
 */
#include "builder/ui/frame/about_dialog.h"

#include "builder/ui/frame_ids.h"

namespace gd {

void AboutDialog::Run(HWND owner) { RunModal(owner, IDD_ABOUT); }

void AboutDialog::OnCommand(int id, int) {
  if (id == IDOK || id == IDCANCEL) {
    EndDialog(Handle(), id);
    return;
  }
  DefaultHandling();
}

}  // namespace gd
