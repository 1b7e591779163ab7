/*
 * Keeps the controls of the options page and the session's ProjectPages in step. ProjectReplaced
 * fills the controls from the pages while filling_ is set; in the other direction OnCommand and
 * the callbacks of the slider and the effect picker write the setting that was edited and report
 * it through Changed. Check boxes, radios and path boxes are found through tables of ids, so one
 * loop or lookup serves a whole group.
 */
#include "builder/ui/pages/options_page.h"

#include <commctrl.h>

#include "builder/ui/session/clipart_folders.h"
#include "builder/ui/session/file_filters.h"
#include "builder/ui/session/project_session.h"
#include "package/utf8_text.h"
#include "win/system_folders.h"
#include "winui/file_dialogs.h"

namespace gd {

namespace {

constexpr UINT_PTR kPreviewTimer = 1;

template <typename Choice>
const RadioChoice<Choice>* RadioOf(std::span<const RadioChoice<Choice>> radios, int id) {
  for (const auto& radio : radios)
    if (radio.id == id) return &radio;
  return nullptr;
}

}  // namespace

OptionsPage::OptionsPage()
    : TabbedPage(Step::kOptions, IDD_PAGE_OPTIONS, IDC_OPTIONS_TABS, TabLayout::kRows, OptionsPageTabs()) {}

OptionsPage::~OptionsPage() { effects_.Stop(); }

ProjectPages& OptionsPage::Pages() { return Host().Session().Pages(); }

// Marks the project modified unless the page itself is setting its controls, so filling the page
// does not count as an edit.
void OptionsPage::Changed() {
  if (!filling_) Host().Session().MarkModified();
}

bool OptionsPage::OnInitDialog() {
  TabbedPage::OnInitDialog();
  // Clamping the extreme integers yields the smallest and largest allowed values, so the control's
  // range follows ClampSeconds without a second copy of the limits.
  seconds_.AttachDlgItem(Handle(), IDC_OPT_SECONDS, IDC_OPT_SECONDS_SPIN, ClampSeconds(INT32_MIN),
                         ClampSeconds(INT32_MAX));
  seconds_.SetLimit(2);
  speed_.AttachDlgItem(Handle(), IDC_OPT_SPEED);
  speed_.SetRange(ClampEffectSpeed(INT32_MIN), ClampEffectSpeed(INT32_MAX));
  speed_.onPositionChanged = [this](int) { SpeedMoved(); };
  effects_.Attach(Handle(), Item(IDC_OPT_EFFECTS), Item(IDC_OPT_EFFECT_PREVIEW), kPreviewTimer);
  effects_.onChecksChanged = [this] {
    Pages().effects = effects_.Selection();
    Changed();
  };
  ProjectReplaced();
  return true;
}

void OptionsPage::ProjectReplaced() {
  // Without a window there is nothing to fill; OnInitDialog calls this again once the controls
  // exist.
  if (!Handle()) return;
  const ProjectPages& pages = Pages();
  // Setting an edit box sends EN_CHANGE during the call, which OnCommand would otherwise take as
  // typing.
  filling_ = true;
  ShowSeconds();
  // The order may be unset; then no radio of the group is checked.
  for (const auto& radio : OrderRadios()) SetChecked(radio.id, pages.order && *pages.order == radio.choice);
  for (const auto& radio : SizeRadios()) SetChecked(radio.id, pages.size == radio.choice);
  for (const auto& radio : PositionRadios()) SetChecked(radio.id, pages.position == radio.choice);
  EnablePositionRadios();
  speed_.SetPosition(ClampEffectSpeed(pages.effectSpeed));
  effects_.SetSelection(pages.effects);
  for (const SettingBox& box : OptionsPageBoxes()) SetChecked(box.id, pages.edited.*box.setting);
  for (const SettingPath& path : OptionsPagePaths()) SetText(path.id, WideFromUtf8(pages.edited.*path.setting));
  filling_ = false;
}

void OptionsPage::ShowSeconds() {
  // Puts back the caller's flag rather than clearing it: ProjectReplaced calls this early in its
  // own filling and still needs filling_ set afterwards.
  const bool filling = filling_;
  filling_ = true;
  SetText(IDC_OPT_SECONDS, std::to_wstring(ClampSeconds(static_cast<int32_t>(Pages().seconds))));
  filling_ = filling;
}

void OptionsPage::EnablePositionRadios() {
  const bool on = SizeTakesPosition(Pages().size);
  Enable(IDC_OPT_POSITION_GROUP, on);
  for (const auto& radio : PositionRadios()) Enable(radio.id, on);
}

void OptionsPage::OnCommand(int id, int code) {
  if (id == IDC_OPT_SECONDS) {
    // Typing updates the project but leaves the box alone: 75 is stored as 60 while the box still
    // reads 75, until leaving it writes 60 back.
    if (code == EN_CHANGE && !filling_) SecondsTyped();
    // Leaving the box shows the number the project took.
    if (code == EN_KILLFOCUS) ShowSeconds();
    return;
  }
  for (const SettingPath& path : OptionsPagePaths()) {
    if (path.id == id) {
      if (code == EN_CHANGE && !filling_) PathTyped(path);
      return;
    }
  }
  if (code != BN_CLICKED) {
    DefaultHandling();
    return;
  }
  for (const SettingBox& box : OptionsPageBoxes()) {
    if (box.id == id) {
      BoxClicked(box);
      return;
    }
  }
  ProjectPages& pages = Pages();
  // A radio counts only when it is checked now. An unset order differs from every choice, so the
  // first pick marks the project modified.
  if (const auto* radio = RadioOf(OrderRadios(), id); radio && Checked(id)) {
    if (pages.order != radio->choice) Changed();
    pages.order = radio->choice;
  } else if (const auto* size = RadioOf(SizeRadios(), id); size && Checked(id)) {
    if (pages.size != size->choice) Changed();
    pages.size = size->choice;
    // Follows the assignment because EnablePositionRadios reads the stored size.
    EnablePositionRadios();
  } else if (const auto* position = RadioOf(PositionRadios(), id); position && Checked(id)) {
    if (pages.position != position->choice) Changed();
    pages.position = position->choice;
  } else if (id == IDC_OPT_SELECT_ALL || id == IDC_OPT_SELECT_NONE) {
    effects_.CheckAll(id == IDC_OPT_SELECT_ALL);
  } else if (id == IDC_OPT_MASK_BROWSE) {
    CmdBrowse(IDC_OPT_MASK, PictureFileFilters(), kClipartMasksFolder);
  } else if (id == IDC_OPT_SOUND_BROWSE) {
    CmdBrowse(IDC_OPT_SOUND, win::MusicFileFilters(), kClipartSoundsFolder);
  } else {
    DefaultHandling();
  }
}

void OptionsPage::SecondsTyped() {
  const int32_t seconds = SecondsFromText(ItemText(IDC_OPT_SECONDS));
  if (Pages().seconds == seconds) return;
  Pages().seconds = seconds;
  Changed();
}

void OptionsPage::SpeedMoved() {
  const auto speed = ClampEffectSpeed(speed_.Position());
  if (Pages().effectSpeed == speed) return;
  Pages().effectSpeed = speed;
  Changed();
}

void OptionsPage::BoxClicked(const SettingBox& box) {
  const bool shown = ApplyBoxClick(Pages().edited, box.setting, Checked(box.id));
  // ApplyBoxClick refuses to clear the last exit condition; the box the user just cleared is then
  // checked again.
  if (shown != Checked(box.id)) SetChecked(box.id, shown);
  Changed();
}

void OptionsPage::PathTyped(const SettingPath& path) {
  Pages().edited.*path.setting = ItemText(path.id);
  Changed();
}

void OptionsPage::CmdBrowse(int box, const std::vector<win::FileFilter>& filters, std::string_view clipartFolder) {
  win::OpenFileArgs args;
  // The page is a child window, so the dialog is owned by the top-level window, which is the one
  // to be disabled meanwhile.
  args.owner = GetAncestor(Handle(), GA_ROOT);
  args.filters = filters;
  // Always the builder's own clip art, not the folder of the last file chosen.
  args.folder = FolderBesideProgram(FolderOfFile(Utf8FromPath(win::ProgramPath())), clipartFolder);
  const std::vector<std::string> chosen = win::OpenFiles(args);
  // The box takes the path as a typed one.
  if (!chosen.empty()) SetText(box, WideFromUtf8(chosen.front()));
}

}  // namespace gd
