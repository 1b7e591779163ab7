// The information page: the screensaver's title, the author's text and website
// (shown in the screensaver's About window), and the readme text.
#pragma once

#include <string>

#include "builder/ui/frame_art.h"
#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/page_anchors.h"
#include "builder/ui/pages/page_tabs.h"
#include "builder/ui/pages/step_page.h"
#include "winui/window.h"

namespace gd {

class InformationPage final : public StepPage {
 public:
  InformationPage() : StepPage(Step::kInformation, IDD_PAGE_INFORMATION) {}

  void ProjectReplaced() override;
  void SetDpi(UINT dpi) override;
  // The General Information tab with the keyboard in the title box, where a
  // build that needs a title sends the user.
  void ShowTitleBox();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  LRESULT OnNotify(int id, NMHDR& header) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;
  HBRUSH OnCtlColorStatic(HDC dc, HWND control) override;
  void OnSize(int width, int height) override;

 private:
  void TextChanged(int id);
  void KeepTitleAllowed();
  void CmdGo();
  void CmdLoadReadme();
  void EnableReadme();

  PageTabs tabs_;
  PageAnchors anchors_;
  // Controls are being set from the project: their notifications change nothing.
  bool showing_ = false;
  // Where "Load From File..." starts: the folder of the last file loaded.
  std::string readmeFolder_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  OwnedIcon noteIcon_;
  win::GdiObject<HFONT> boldFont_;
};

}  // namespace gd
