// The information page: the screensaver's title, the author's text and website
// (shown in the screensaver's About window), and the readme text.
#pragma once

#include <string>

#include "builder/ui/frame_art.h"
#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/tabbed_page.h"
#include "winui/file_dialogs.h"
#include "winui/text_edit.h"
#include "winui/window.h"

namespace gd {

class InformationPage final : public TabbedPage {
 public:
  InformationPage();

  void ProjectReplaced() override;
  void SetDpi(UINT dpi) override;
  // The General Information tab with the keyboard in the title box, where a
  // build that needs a title sends the user.
  void ShowTitleBox();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;

 private:
  void TextChanged(int id);
  void KeepTitleAllowed();
  void CmdGo();
  void CmdLoadReadme();
  void EnableReadme();

  // Controls are being set from the project: their notifications change nothing.
  bool showing_ = false;
  // Where "Load From File..." starts: the folder of the last file loaded.
  win::StartFolder readmeFolder_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  win::TextEdit title_;
  win::TextEdit author_;
  win::TextEdit website_;
  win::TextEdit readme_;
  OwnedIcon noteIcon_;
  win::GdiObject<HFONT> boldFont_;
};

}  // namespace gd
