// "Screensaver Wizard": seven pages under a header band that make a simple
// screensaver project (pictures, a company logo or a video) from a few
// answers. The page flow and the project made from the answers are in
// wizard_flow.h; this window shows the pages, holds the answers while the user
// gives them, and hands them to the main window on Preview Now and Finish.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "builder/ui/session/remembered_folders.h"
#include "builder/ui/wizard/wizard_flow.h"
#include "winui/colour_font_dialogs.h"
#include "winui/dialog.h"
#include "winui/list_box.h"
#include "winui/spin_edit.h"
#include "winui/text_edit.h"
#include "winui/window.h"

namespace gd {

class WizardWindow final : public win::Dialog {
 public:
  struct Setup {
    // Whether the system can burn CDs: the last page offers a CD then.
    bool canMakeSetupCd = false;
    RememberedFolders* folders = nullptr;
    // Preview Now: build and run a preview of the answers, then put the main
    // window's project back. `wizard` owns the messages shown meanwhile.
    std::function<void(const WizardAnswers& answers, HWND wizard)> previewNow;
    // Finish: the main window takes the new project. False (the user kept the
    // open project) leaves the wizard open.
    std::function<bool(const WizardAnswers& answers, HWND wizard)> finish;
    // The wizard's window stands (for the owner of messages asked meanwhile).
    std::function<void(HWND wizard)> shown;
  };

  explicit WizardWindow(Setup setup) : setup_(std::move(setup)) {}

  // Shows the wizard modally on its first page. The answers when it ended with
  // Finish, nothing when cancelled.
  std::optional<WizardAnswers> Run(HWND owner);

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;
  HBRUSH OnCtlColorStatic(HDC dc, HWND control) override;

 private:
  void ShowPage(WizardPage page);
  void Move(bool forward);
  void UpdateButtons();
  void PlaceFinalChoices();
  // The answers as the controls hold them now.
  void ReadAnswers();
  int SecondsShown() const;
  void FocusFirstControl();

  void CmdAddPictures();
  void CmdAddFolder();
  void CmdRemovePicture();
  void CmdBrowse(int editId);
  void CmdPickColour(int buttonId);
  void CmdPreviewNow();
  void AppendPictures(const std::vector<std::string>& paths);
  // Where the dialogs for pictures and videos start.
  win::StartFolder& MediaFolder();

  Setup setup_;
  WizardAnswers answers_;
  WizardPage page_ = WizardPage::kType;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  win::GdiObject<HFONT> titleFont_;
  HICON headerIcon_ = nullptr;
  win::ColourPicker colours_;
  win::ListBox pictures_;
  win::SpinEdit seconds_;
  win::TextEdit title_;
  win::TextEdit author_;
  win::TextEdit website_;
  win::StartFolder ownMediaFolder_;  // without the builder's remembered folders
};

}  // namespace gd
