/*
 * Shows the setup CD dialog and carries out the command's requests with message boxes, the window
 * build and a CD writer. In the dialog choice_ carries the data both ways: Run stores the
 * proposal, OnInitDialog fills the controls from it, and OK reads them back before the dialog
 * closes. The host keeps its own copies of the owner window and the change callback and forwards
 * building to build_.
 */
#include "builder/ui/create/setup_cd_win.h"

#include "builder/compile/build_messages.h"
#include "builder/ui/create/cd_burner_win.h"
#include "builder/ui/frame_ids.h"
#include "package/utf8_text.h"

namespace gd {

// --- the dialog -------------------------------------------------------------

std::optional<SetupCdChoice> SetupCdDialog::Run(HWND owner, const SetupCdChoice& proposal) {
  choice_ = proposal;
  // The optional sets Cancel apart from an OK that changed nothing.
  if (RunModal(owner, IDD_SETUP_CD) != IDOK) return std::nullopt;
  return choice_;
}

bool SetupCdDialog::OnInitDialog() {
  SetText(IDC_SETUP_CD_NAME, WideFromUtf8(choice_.name));
  SetChecked(IDC_SETUP_CD_ADD_REMOVE, choice_.addRemove);
  SetChecked(IDC_SETUP_CD_START_MENU, choice_.startMenu);
  SetChecked(IDC_SETUP_CD_DESKTOP, choice_.desktop);
  // The name is what the user is most likely to change: it opens selected.
  SetFocus(Item(IDC_SETUP_CD_NAME));
  SendMessageW(Item(IDC_SETUP_CD_NAME), EM_SETSEL, 0, -1);
  // As an answer to WM_INITDIALOG, false keeps the focus set above; true would let the system
  // choose the control.
  return false;
}

void SetupCdDialog::OnCommand(int id, int) {
  switch (id) {
    case IDOK:
      // The controls are read while they still exist, before EndDialog. The name is taken as
      // typed; RunSetupCdCommand turns down one with a space after the dialog has closed.
      choice_.name = Utf8FromWide(win::WindowText(Item(IDC_SETUP_CD_NAME)));
      choice_.addRemove = Checked(IDC_SETUP_CD_ADD_REMOVE);
      choice_.startMenu = Checked(IDC_SETUP_CD_START_MENU);
      choice_.desktop = Checked(IDC_SETUP_CD_DESKTOP);
      EndDialog(Handle(), IDOK);
      return;
    case IDCANCEL: EndDialog(Handle(), IDCANCEL); return;
    default: DefaultHandling(); return;
  }
}

// --- the window's side of the command ----------------------------------------

WindowSetupCdHost::WindowSetupCdHost(WindowBuildHost::Setup build)
    : owner_(build.owner), saveOptionsChanged_(build.saveOptionsChanged), build_(std::move(build)) {}

std::optional<SetupCdChoice> WindowSetupCdHost::AskSetupCd(const SetupCdChoice& proposal) {
  SetupCdDialog dialog;
  return dialog.Run(owner_, proposal);
}

void WindowSetupCdHost::ShowWarning(std::string_view message) {
  // The converted strings are temporaries that live until MessageBoxW returns.
  MessageBoxW(owner_, WideFromUtf8(message).c_str(), WideFromUtf8(kApplicationTitle).c_str(), MB_OK | MB_ICONWARNING);
}

void WindowSetupCdHost::ShowError(std::string_view message) {
  MessageBoxW(owner_, WideFromUtf8(message).c_str(), WideFromUtf8(kApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

void WindowSetupCdHost::SaveOptionsChanged() {
  // The callback may be empty; the choice is then kept in the project without a page being told.
  if (saveOptionsChanged_) saveOptionsChanged_();
}

int WindowSetupCdHost::BuildSetup(const std::filesystem::path& target) { return build_.Build(BuildKind::kSetup, target); }

std::unique_ptr<CdBurner> WindowSetupCdHost::CreateBurner() { return CreateCdBurner(owner_); }

}  // namespace gd
