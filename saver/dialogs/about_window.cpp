#include "saver/dialogs/about_window.h"

#include <shellapi.h>

#include "saver/dialogs/dialog_ids.h"
#include "package/language_table.h"
#include "win/open_address.h"
#include "package/web_address.h"
#include "package/code_page_text.h"

namespace gd {

AboutWindow::AboutWindow(std::string name, std::string authorText, std::string website,
                         std::filesystem::path programPath)
    : name_(std::move(name)),
      authorText_(std::move(authorText)),
      website_(std::move(website)),
      programPath_(std::move(programPath)) {}

AboutWindow::~AboutWindow() {
  // Frees the extracted icon only. The stock icon used as a fallback belongs to the system and is
  // never stored in icon_.
  if (icon_) DestroyIcon(icon_);
  if (titleFont_) DeleteObject(titleFont_);
}

bool AboutWindow::OnInitDialog() {
  SetWindowTextW(Handle(), WideFromCodePage(Translate("About")).c_str());
  SetText(IDOK, WideFromCodePage(Translate("Close")));
  if (!name_.empty()) SetText(IDC_ABOUT_TITLE, WideFromCodePage(name_));
  if (!authorText_.empty()) SetText(IDC_ABOUT_TEXT, WideFromCodePage(authorText_));
  if (website_.empty()) {
    Show(IDC_ABOUT_LINK, false);
  } else {
    SetText(IDC_ABOUT_LINK, WideFromCodePage(website_));
    link_.Attach(Item(IDC_ABOUT_LINK));
  }

  // Copies the title's current font and changes just the weight, so face and size follow the
  // dialog.
  LOGFONTW lf{};
  GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(Handle(), IDC_ABOUT_TITLE, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  titleFont_ = CreateFontIndirectW(&lf);
  SendDlgItemMessageW(Handle(), IDC_ABOUT_TITLE, WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_), FALSE);

  icon_ = ExtractIconW(GetModuleHandleW(nullptr), programPath_.c_str(), 0);
  // ExtractIconW returns 1 for a file that is no program, library or icon file, and null when it
  // holds no icon. Neither is a handle that DestroyIcon may get.
  if (reinterpret_cast<UINT_PTR>(icon_) <= 1) icon_ = nullptr;  // no icon in the file
  SendDlgItemMessageW(Handle(), IDC_ABOUT_ICON, STM_SETICON,
                      reinterpret_cast<WPARAM>(icon_ ? icon_ : LoadIconW(nullptr, IDI_APPLICATION)), 0);
  return true;
}

void AboutWindow::OnCommand(int id, int code) {
  if (id == IDC_ABOUT_LINK && code == STN_CLICKED) OpenWebAddress(WebsiteAddress(website_));
  if (id == IDOK || id == IDCANCEL) EndDialog(Handle(), id);
}

INT_PTR AboutWindow::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The link sees each message first; a nonzero answer from it ends the handling here.
  if (INT_PTR result = 0; link_.OnMessage(Handle(), msg, wp, lp, result)) return result;
  return Dialog::DlgProc(msg, wp, lp);
}

}  // namespace gd
