/*
 * Keeps the create page's controls and the session's edited project record in step, through tables
 * that pair a control id with a record member. ProjectReplaced copies the record into the controls
 * while filling_ is set; OnCommand copies a user's change back and marks the project modified. The
 * build buttons only post a command to the top-level window, so builds read paths and options
 * already in the record.
 */
#include "builder/ui/pages/create_page.h"

#include "builder/ui/create/build_target_dialog.h"
#include "builder/ui/commands.h"
#include "builder/ui/session/project_session.h"
#include "package/utf8_text.h"

namespace gd {

CreatePage::CreatePage()
    : TabbedPage(Step::kCreate, IDD_PAGE_CREATE, IDC_CREATE_TABS, TabLayout::kRows, CreatePageTabs()) {}

ProjectPages& CreatePage::Pages() { return Host().Session().Pages(); }

void CreatePage::Changed() {
  if (!filling_) Host().Session().MarkModified();
}

bool CreatePage::OnInitDialog() {
  TabbedPage::OnInitDialog();
  link_.Attach(Item(IDC_CREATE_SETUP_LINK));
  // Hidden until the main window says a CD writer was found.
  OfferSetupCd(false);
  // The first filling happens here, because ProjectReplaced does nothing until the dialog has a
  // window.
  ProjectReplaced();
  return true;
}

INT_PTR CreatePage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The link sees each message first; one it handles never reaches the tabbed page.
  if (INT_PTR result = 0; link_.OnMessage(Handle(), msg, wp, lp, result)) return result;
  return TabbedPage::DlgProc(msg, wp, lp);
}

void CreatePage::ProjectReplaced() {
  if (!Handle()) return;
  const ProjectRecord& edited = Pages().edited;
  // Setting a path box sends EN_CHANGE at once, inside SetText. Without the flag, showing a
  // project would mark it modified.
  filling_ = true;
  for (const SettingPath& path : CreatePagePaths()) SetText(path.id, WideFromUtf8(edited.*path.setting));
  for (const SettingBox& box : CreatePageBoxes()) SetChecked(box.id, edited.*box.setting);
  filling_ = false;
}

void CreatePage::OnCommand(int id, int code) {
  for (const SettingPath& path : CreatePagePaths()) {
    if (path.id != id) continue;
    if (code == EN_CHANGE && !filling_) {
      Pages().edited.*path.setting = ItemText(id);
      Changed();
    }
    // A path box's other notifications end here too, with nothing stored.
    return;
  }
  if (code != BN_CLICKED && !(id == IDC_CREATE_SETUP_LINK && code == STN_CLICKED)) {
    DefaultHandling();
    return;
  }
  for (const SettingBox& box : CreatePageBoxes()) {
    if (box.id != id) continue;
    Pages().edited.*box.setting = Checked(id);
    Changed();
    return;
  }
  switch (id) {
    case IDC_CREATE_PREVIEW: RunCommand(static_cast<int>(Command::kPreview)); break;
    case IDC_CREATE_SCREENSAVER: RunCommand(static_cast<int>(Command::kCreateScreensaver)); break;
    case IDC_CREATE_SETUP: RunCommand(static_cast<int>(Command::kCreateSetup)); break;
    case IDC_CREATE_SETUP_CD: RunCommand(static_cast<int>(Command::kCreateSetupCd)); break;
    case IDC_CREATE_OUTPUT_BROWSE: CmdBrowse(false); break;
    case IDC_CREATE_SETUP_BROWSE: CmdBrowse(true); break;
    case IDC_CREATE_SETUP_LINK: ShowTab(kSetupPackageTab); break;
    default: DefaultHandling(); break;
  }
}

void CreatePage::RunCommand(int commandId) {
  // Posted, so the button finishes its click before the build's windows come.
  PostMessageW(GetAncestor(Handle(), GA_ROOT), WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
}

void CreatePage::CmdBrowse(bool setup) {
  const int box = setup ? IDC_CREATE_SETUP_OUTPUT : IDC_CREATE_OUTPUT;
  // A cancelled choice yields no value and leaves the box as it was.
  const std::optional<std::string> chosen = ChooseBuildTarget(
      GetAncestor(Handle(), GA_ROOT), setup ? BuildKind::kSetup : BuildKind::kScreensaver, ItemText(box), nullptr);
  // The box takes the path as a typed one.
  if (chosen) SetText(box, WideFromUtf8(*chosen));
}

}  // namespace gd
