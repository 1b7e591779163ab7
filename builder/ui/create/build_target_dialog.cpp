/*
 * Describes one save dialog for either build kind and, when options are passed, ties an options
 * panel to them through two callbacks, one setting the boxes as the panel appears and one reading
 * them back on acceptance.
 */
#include "builder/ui/create/build_target_dialog.h"

#include "builder/ui/frame_ids.h"
#include "winui/file_dialogs.h"

namespace gd {

namespace {

const win::FileFilter kScreensaverFilter{"Windows Screensaver (*.scr)", "*.scr"};
const win::FileFilter kSetupFilter{"Screensaver Setup (*.exe)", "*.exe"};

bool Checked(HWND panel, int id) { return IsDlgButtonChecked(panel, id) == BST_CHECKED; }
void SetChecked(HWND panel, int id, bool on) { CheckDlgButton(panel, id, on ? BST_CHECKED : BST_UNCHECKED); }

}  // namespace

std::optional<std::string> ChooseBuildTarget(HWND owner, BuildKind kind, const std::string& proposed,
                                             SaveOptions* options) {
  // Any kind other than kSetup gets the screensaver's filter, extension and panel.
  const bool setup = kind == BuildKind::kSetup;
  win::SaveFileArgs args;
  args.owner = owner;
  args.filters = {setup ? kSetupFilter : kScreensaverFilter};
  args.defaultExtension = setup ? "EXE" : "SCR";
  args.path = proposed;
  if (options) {
    // The panel's boxes change only the copy until the user accepts a file.
    SaveOptions shown = *options;
    args.optionsTemplateId = setup ? IDD_SAVE_SETUP_OPTIONS : IDD_SAVE_SCR_OPTIONS;
    // Both callbacks hold shown by reference, and shown ends with this block, so SaveFile has to
    // run inside the block as it does below.
    args.onOptionsShown = [setup, &shown](HWND panel) {
      if (setup) {
        SetChecked(panel, IDC_SAVE_ADD_REMOVE, shown.addRemove);
        SetChecked(panel, IDC_SAVE_START_MENU, shown.startMenu);
        SetChecked(panel, IDC_SAVE_DESKTOP, shown.desktop);
      } else {
        SetChecked(panel, IDC_SAVE_INSTALL, shown.install);
      }
    };
    args.onOptionsAccepted = [setup, &shown](HWND panel) {
      if (setup) {
        shown.addRemove = Checked(panel, IDC_SAVE_ADD_REMOVE);
        shown.startMenu = Checked(panel, IDC_SAVE_START_MENU);
        shown.desktop = Checked(panel, IDC_SAVE_DESKTOP);
      } else {
        // Only the boxes of this panel are read back: for a screensaver addRemove, startMenu and
        // desktop return with the values the caller passed in.
        shown.install = Checked(panel, IDC_SAVE_INSTALL);
      }
    };
    std::optional<std::string> chosen = win::SaveFile(args);
    if (chosen) *options = shown;
    return chosen;
  }
  return win::SaveFile(args);
}

}  // namespace gd
