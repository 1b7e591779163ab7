// The create page: Preview, the screensaver file with what happens after it is
// built, and the setup package with its options. The paths and boxes go
// straight into the project's pages, where the build commands read them.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/tabbed_page.h"
#include "winui/dialog.h"

namespace gd {

class CreatePage final : public TabbedPage {
 public:
  CreatePage();

  void ProjectReplaced() override;
  // Create Setup CD shows only where the builder found a CD writer at its start.
  void OfferSetupCd(bool offered) { HideByRule(IDC_CREATE_SETUP_CD, !offered); }

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  ProjectPages& Pages();
  void Changed();
  // Runs one of the main window's build commands, as its menu does.
  void RunCommand(int commandId);
  void CmdBrowse(bool setup);

  win::LinkStyle link_;  // "click here", to the setup tab
  bool filling_ = false;
};

}  // namespace gd
