/*
 * Shows a modal box with the application title, the error icon and a given text, and returns once
 * the user ends it with OK or Cancel. The text is held as UTF-8 from construction and turned into
 * wide characters when the dialog initialises.
 */
#include "builder/ui/create/unreadable_files_dialog.h"

#include "builder/compile/build_messages.h"
#include "builder/ui/frame_ids.h"
#include "package/utf8_text.h"
#include "winui/dialog.h"

namespace gd {

namespace {

class UnreadableFilesDialog final : public win::Dialog {
 public:
  explicit UnreadableFilesDialog(const std::string& text) : text_(text) {}

 protected:
  bool OnInitDialog() override {
    SetWindowTextW(Handle(), WideFromUtf8(kApplicationTitle).c_str());
    SendDlgItemMessageW(Handle(), IDC_UNREADABLE_ICON, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    SetText(IDC_UNREADABLE_LIST, WideFromUtf8(text_));
    MessageBeep(MB_ICONERROR);
    // On OK, as in a message box: in the list, all its text would show selected.
    SetFocus(Item(IDOK));
    // False tells the dialog manager that the focus is already set; with true it would move it to
    // its own default control.
    return false;
  }

  void OnCommand(int id, int) override {
    if (id == IDOK || id == IDCANCEL) {
      EndDialog(Handle(), id);
      return;
    }
    DefaultHandling();
  }

 private:
  std::string text_;
};

}  // namespace

void ShowUnreadableFiles(HWND owner, const std::string& text) { UnreadableFilesDialog(text).RunModal(owner, IDD_UNREADABLE_FILES); }

}  // namespace gd
