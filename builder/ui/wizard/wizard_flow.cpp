/*
 * Decides the wizard's course without touching a window: which page follows which, which warning
 * stops Next, which buttons show and what project the answers give. Moves and buttons are worked
 * out afresh from the page and the answers, with no state kept between calls. ApplyWizardAnswers
 * starts from a new project and writes the chosen type's answers over it. WithProjectForAWhile is
 * the one function here that changes a session, lending it another project while a callback runs.
 */
#include "builder/ui/wizard/wizard_flow.h"

#include <algorithm>

#include "builder/ui/session/project_session.h"

namespace gd {

const std::array<WizardHeader, kWizardPageCount>& WizardHeaders() {
  // Entries are looked up by the numeric value of WizardPage, so their order must follow that enum
  // and the blank third entry must stay.
  static const std::array<WizardHeader, kWizardPageCount> kHeaders{{
      {"Screensaver Type", "What kind of screen saver would you like to create?"},
      {"Select Your Pictures", "What pictures would you like to have in the screen saver?"},
      {"", ""},
      {"Logo Image Options", "Select logo image file and set basic options."},
      {"Video File Options", "Select video file and set basic options."},
      {"Enter Screensaver Information", "Add some info about the screensaver and yourself."},
      {"Create Screen Saver", "You are now ready to generate the screensaver."},
  }};
  return kHeaders;
}

WizardPage PageOfType(WizardType type) {
  switch (type) {
    case WizardType::kLogo: return WizardPage::kLogo;
    case WizardType::kVideo: return WizardPage::kVideo;
    case WizardType::kPictures: break;
  }
  return WizardPage::kPictures;
}

namespace {

bool IsTypePage(WizardPage page) {
  // The range 1 to 4 takes in kUnused too, which therefore leads back to kType or on to
  // kInformation without a warning.
  const int index = static_cast<int>(page);
  return index >= static_cast<int>(WizardPage::kPictures) && index <= static_cast<int>(WizardPage::kVideo);
}

// The warning that keeps the user on a type page whose input is missing.
std::string_view MissingInput(WizardPage page, const WizardAnswers& answers) {
  switch (page) {
    case WizardPage::kPictures: return answers.pictures.empty() ? kNoPicturesWarning : std::string_view();
    case WizardPage::kLogo: return answers.logoFile.empty() ? kNoLogoWarning : std::string_view();
    case WizardPage::kVideo: return answers.videoFile.empty() ? kNoVideoWarning : std::string_view();
    default: return {};
  }
}

WizardMove Show(WizardPage page) { return {WizardMove::Kind::kShowPage, page, {}}; }

}  // namespace

WizardMove MoveFrom(WizardPage from, bool forward, const WizardAnswers& answers) {
  // Back from kType gives -1 and Next from kCreate gives 7; both are caught before `to` is turned
  // into a page.
  const int to = static_cast<int>(from) + (forward ? 1 : -1);
  if (to >= kWizardPageCount) return {WizardMove::Kind::kFinish, from, {}};
  if (to < 0) return Show(WizardPage::kType);
  if (IsTypePage(from)) {
    if (!forward) return Show(WizardPage::kType);
    if (const std::string_view warning = MissingInput(from, answers); !warning.empty()) {
      return {WizardMove::Kind::kWarn, from, warning};
    }
    return Show(WizardPage::kInformation);
  }
  // The type pages are alternatives, not steps: with a video chosen, Next from kType skips from 0
  // to 4, and Back from kInformation returns to 4.
  if ((from == WizardPage::kType && forward) || (from == WizardPage::kInformation && !forward)) {
    return Show(PageOfType(answers.type));
  }
  // Only the step between kInformation and kCreate, either way, gets this far.
  return Show(static_cast<WizardPage>(to));
}

WizardButtons ButtonsOn(WizardPage page, const WizardAnswers& answers, const FileExistsCheck& exists) {
  WizardButtons buttons;
  const bool last = page == WizardPage::kCreate;
  buttons.backVisible = page != WizardPage::kType && !last;
  buttons.nextIsFinish = last;
  if (page != WizardPage::kType) {
    // The chosen type decides, not the page, so Preview stays available on the later pages. The
    // file check is asked only for a name that is not empty.
    switch (answers.type) {
      case WizardType::kPictures: buttons.previewVisible = !answers.pictures.empty(); break;
      case WizardType::kLogo: buttons.previewVisible = !answers.logoFile.empty() && exists(answers.logoFile); break;
      case WizardType::kVideo: buttons.previewVisible = !answers.videoFile.empty() && exists(answers.videoFile); break;
    }
  }
  return buttons;
}

namespace {

void AddMedia(ProjectPages& pages, const std::string& path) {
  // Both lists grow together, so a file and its settings are added as a pair.
  pages.media.push_back(path);
  pages.items.push_back(ItemSetting{});
}

}  // namespace

ProjectPages ApplyWizardAnswers(const WizardAnswers& answers) {
  ProjectPages pages = ProjectPages::NewProject();
  switch (answers.type) {
    case WizardType::kPictures:
      for (const std::string& picture : answers.pictures) AddMedia(pages, picture);
      pages.seconds = ClampSeconds(answers.seconds);
      break;
    case WizardType::kLogo:
      AddMedia(pages, answers.logoFile);
      pages.size = SizeChoice::kKeepSize;
      if (answers.logoPlacement == LogoPlacement::kRandom) {
        pages.position = PositionChoice::kRandom;
        // Two items: every change places the logo anew.
        AddMedia(pages, answers.logoFile);
      } else {
        pages.position = PositionChoice::kCenter;
      }
      pages.effects.clear();  // the logo changes place without a transition
      pages.edited.backgroundColor1 = answers.logoBackground;
      break;
    case WizardType::kVideo:
      AddMedia(pages, answers.videoFile);
      pages.size = answers.videoSize == VideoSize::kResizeToFit ? SizeChoice::kResize : SizeChoice::kKeepSize;
      pages.position = PositionChoice::kCenter;
      pages.edited.backgroundColor1 = answers.videoBackground;
      break;
  }
  // The same rule as the Information page's title box.
  pages.edited.title = TitleWithAllowedCharacters(answers.title.substr(0, kWizardTitleLength));
  // A shorter text passes whole; the limit counts bytes of the stored string.
  pages.edited.authorText = answers.authorText.substr(0, kWizardAuthorLength);
  pages.edited.website = answers.website.substr(0, kWizardWebsiteLength);
  return pages;
}

void WithProjectForAWhile(ProjectSession& session, ProjectPages applied, const std::function<void()>& run) {
  ProjectSession::Snapshot before = session.TakeSnapshot();
  struct PutBack {
    ProjectSession& session;
    ProjectSession::Snapshot& before;
    ~PutBack() { session.RestoreSnapshot(std::move(before)); }
  } putBack{session, before};
  // The guard already stands here, so a throw from this call also restores the snapshot.
  session.ShowPagesForAWhile(std::move(applied));
  run();
}

}  // namespace gd
