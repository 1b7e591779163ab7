/*
 * Runs the setup as a modal frame with five child pages, one of them visible at a time. steps_
 * holds the steps this setup goes through and current_ is an index into it, while pages, templates
 * and headings are indexed by the Step value itself. Next on the folder page starts a worker
 * thread that runs Install and reports back through posted messages. DlgProc joins that thread
 * before it reads result_, and installing_ blocks cancelling in the meantime.
 */
#include "installer/win/wizard.h"

#include <commctrl.h>

#include <functional>

#include "installer/core/installer_arguments.h"
#include "installer/win/installer_ids.h"
#include "installer/win/installer_texts.h"
#include "package/utf8_text.h"
#include "win/com.h"
#include "winui/file_dialogs.h"

namespace gd::installer {

namespace {

constexpr UINT kProgressMessage = WM_APP + 1;  // wParam: percent
constexpr UINT kDoneMessage = WM_APP + 2;

// Indexed by Step, as kHeadings is: both must keep the order of the enum.
constexpr int kPageTemplates[] = {IDD_PAGE_WELCOME, IDD_PAGE_README, IDD_PAGE_FOLDER, IDD_PAGE_PROGRESS,
                                  IDD_PAGE_FINISH};
constexpr const char* kHeadings[] = {"Welcome", "Information", "Destination folder", "Installing", "Finished"};

// Line ends as the edit control needs them: CR LF.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone LF gets a CR before it and, below, a lone CR gets an LF after it; existing pairs pass
    // unchanged. "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
    out += text[i];
    if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n')) out += L'\n';
  }
  return out;
}

}  // namespace

// A page hands its buttons' commands to the wizard.
class Wizard::Page : public win::Dialog {
 public:
  explicit Page(std::function<void(int, int)> onCommand) : onCommand_(std::move(onCommand)) {}

 protected:
  // A control notifies its direct parent, which is the page, so the frame would not see these
  // commands otherwise.
  void OnCommand(int id, int code) override { onCommand_(id, code); }

 private:
  std::function<void(int, int)> onCommand_;
};

// Tests the member, since the parameter has been moved from. Without a readme its step is left
// out, and the folder step has index 1 instead of 2.
Wizard::Wizard(InstallPlan plan, std::wstring readme) : plan_(std::move(plan)), readme_(std::move(readme)) {
  steps_ = {Step::kWelcome};
  if (!readme_.empty()) steps_.push_back(Step::kReadme);
  steps_.insert(steps_.end(), {Step::kFolder, Step::kProgress, Step::kFinish});
}

// Destroying a thread that is still joinable ends the program, so this waits for Install to
// return.
Wizard::~Wizard() {
  if (worker_.joinable()) worker_.join();
}

int Wizard::Run() { return static_cast<int>(RunModal(nullptr, IDD_WIZARD)); }

// Valid only once OnInitDialog has made the pages.
Wizard::Page& Wizard::PageOf(Step step) { return *pages_[static_cast<size_t>(step)]; }

bool Wizard::OnInitDialog() {
  SetWindowTextW(Handle(), TextWith("%1 Setup", plan_.title).c_str());
  TranslateControlTexts(Handle());

  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
  font.lfWeight = FW_BOLD;
  // The heading uses the dialog's own font in bold. WM_SETFONT does not hand over ownership, so
  // the member keeps the font alive for the control.
  headingFont_.Reset(CreateFontIndirectW(&font));
  SendMessageW(Item(IDC_HEADING), WM_SETFONT, reinterpret_cast<WPARAM>(headingFont_.Get()), FALSE);

  const RECT area = ItemRect(IDC_PAGE_AREA);
  // All pages are made now, even a readme page that will not be shown, so their controls can be
  // filled at once and keep their contents when the user goes back.
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i] = std::make_unique<Page>([this](int id, int code) { PageCommand(id, code); });
    pages_[i]->CreateModeless(Handle(), kPageTemplates[i]);
    HWND page = pages_[i]->Handle();
    // Placing the page behind the page area in the Z order also sets its place in the Tab order.
    SetWindowPos(page, GetDlgItem(Handle(), IDC_PAGE_AREA), area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOACTIVATE);
    TranslateControlTexts(page);
  }
  progress_.AttachDlgItem(PageOf(Step::kProgress).Handle(), IDC_PROGRESS_BAR);
  HWND welcome = PageOf(Step::kWelcome).Handle();
  SetDlgItemTextW(welcome, IDC_WELCOME_TEXT,
                  TextWith("This will install the screensaver %1 on your computer.", plan_.title).c_str());
  SetDlgItemTextW(PageOf(Step::kReadme).Handle(), IDC_README_TEXT, WithCrLf(readme_).c_str());
  SetDlgItemTextW(PageOf(Step::kFolder).Handle(), IDC_FOLDER_EDIT, plan_.destination.c_str());
  SetDlgItemTextW(PageOf(Step::kFinish).Handle(), IDC_FINISH_TEXT,
                  TextWith("%1 has been installed on your computer.", plan_.title).c_str());
  CheckDlgButton(PageOf(Step::kFinish).Handle(), IDC_SET_SCREENSAVER, BST_CHECKED);
  ShowStep(0);
  return false;  // ShowStep has put the focus on Next
}

// The one place that switches pages; it sets the buttons anew from the step, so callers need not
// restore them.
void Wizard::ShowStep(size_t index) {
  current_ = index;
  const Step step = steps_[index];
  for (size_t i = 0; i < pages_.size(); ++i) ShowWindow(pages_[i]->Handle(), i == static_cast<size_t>(step) ? SW_SHOW : SW_HIDE);
  SetText(IDC_HEADING, Text(kHeadings[static_cast<size_t>(step)]));
  const bool busy = step == Step::kProgress;
  Enable(IDC_BACK, index > 0 && !busy && step != Step::kFinish);
  Enable(IDCANCEL, !busy && step != Step::kFinish);
  SetText(IDC_NEXT, Text(step == Step::kFolder ? "&Install" : step == Step::kFinish ? "&Finish" : "&Next >"));
  // The box keeps its tick while the page is hidden, so coming back to an accepted readme leaves
  // Next enabled.
  const bool accepted = IsDlgButtonChecked(PageOf(Step::kReadme).Handle(), IDC_README_ACCEPT) == BST_CHECKED;
  Enable(IDC_NEXT, !busy && (step != Step::kReadme || accepted));
  // WM_NEXTDLGCTL moves the default button along with the focus, which SetFocus would not do. Next
  // has to be enabled before this.
  if (!busy) SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_NEXT)), TRUE);
  if (step == Step::kReadme && !accepted) {
    HWND text = GetDlgItem(PageOf(step).Handle(), IDC_README_TEXT);
    SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(text), TRUE);
    // Focus selects all of an edit's text and scrolls to its end; the reader starts at the top.
    SendMessageW(text, EM_SETSEL, 0, 0);
    SendMessageW(text, EM_SCROLLCARET, 0, 0);
  }
}

void Wizard::OnCommand(int id, int code) {
  if (code != BN_CLICKED) {
    DefaultHandling();
    return;
  }
  switch (id) {
    case IDC_NEXT:
      return Next();
    case IDC_BACK:
      // A command is only a message and can arrive while its button is disabled, so the state is
      // tested here, as Next() does for its own button.
      if (current_ > 0 && IsWindowEnabled(Item(IDC_BACK))) ShowStep(current_ - 1);
      return;
    case IDCANCEL:
      return Cancel();
  }
  DefaultHandling();
}

void Wizard::OnClose() { Cancel(); }

void Wizard::Cancel() {
  // Stopping half-way would leave half an installation; the finish page has nothing left to cancel.
  if (installing_) return;
  // Closing the window on the finish page counts as Finish: the ticked choices are carried out and
  // Run returns 0, not 2.
  if (steps_[current_] == Step::kFinish) return Next();
  EndDialog(Handle(), 2);
}

void Wizard::PageCommand(int id, int code) {
  if (id == IDC_README_ACCEPT && code == BN_CLICKED) {
    // Next follows the tick at once, without showing the step again.
    Enable(IDC_NEXT, IsDlgButtonChecked(PageOf(Step::kReadme).Handle(), IDC_README_ACCEPT) == BST_CHECKED);
  } else if (id == IDC_BROWSE && code == BN_CLICKED) {
    HWND folderPage = PageOf(Step::kFolder).Handle();
    const auto chosen = win::BrowseForFolder(Handle(), Utf8FromWide(Text("Choose the folder for the screensaver")),
                                             PageOf(Step::kFolder).ItemText(IDC_FOLDER_EDIT));
    // No choice, as after a cancelled dialog, leaves the typed folder alone.
    if (chosen) SetDlgItemTextW(folderPage, IDC_FOLDER_EDIT, WideFromUtf8(*chosen).c_str());
  }
}

void Wizard::Next() {
  if (!IsWindowEnabled(Item(IDC_NEXT))) return;
  const Step step = steps_[current_];
  if (step == Step::kFolder) return StartInstalling();
  if (step == Step::kFinish) return Finished();
  ShowStep(current_ + 1);
}

void Wizard::StartInstalling() {
  // Trailing separators are cut, but not below three characters: "D:\Savers\" becomes "D:\Savers",
  // while "D:\" stays, because "D:" alone means the current folder of that drive.
  std::wstring folder = WideFromUtf8(PageOf(Step::kFolder).ItemText(IDC_FOLDER_EDIT));
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  if (!IsFullWindowsPath(Utf8FromWide(folder))) {
    MessageBoxW(Handle(), Text("Please give the full path of a folder, such as C:\\Screensavers.").c_str(),
                Text("Setup").c_str(), MB_OK | MB_ICONWARNING);
    return;
  }
  plan_.destination = folder;
  // Set before the thread starts, so that there is no moment in which Cancel could end the dialog
  // under a running installation.
  installing_ = true;
  ShowStep(current_ + 1);
  progress_.SetMaximum(100);
  HWND self = Handle();
  // From here until kDoneMessage the worker alone uses plan_ and result_, which is why they need
  // no lock. PostMessageW does not wait, so the worker is not held up by the window's thread.
  worker_ = std::thread([this, self] {
    const win::ComScope com;  // the shortcuts are COM objects
    result_ = Install(plan_, [self](int percent) { PostMessageW(self, kProgressMessage, percent, 0); });
    PostMessageW(self, kDoneMessage, 0, 0);
  });
}

INT_PTR Wizard::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kProgressMessage) {
    progress_.SetPosition(static_cast<int>(wp));
    return TRUE;
  }
  if (msg == kDoneMessage) {
    // The join makes result_ complete and visible to this thread. The wait is short, as the
    // message is the worker's last step but for leaving COM.
    worker_.join();
    installing_ = false;
    if (!result_.ok) {
      ReportError(result_.message, false, Handle());
      // Ends with 1 for a failure, without reaching the finish page.
      EndDialog(Handle(), 1);
      return TRUE;
    }
    ShowStep(current_ + 1);
    return TRUE;
  }
  return Dialog::DlgProc(msg, wp, lp);
}

void Wizard::Finished() {
  HWND finish = PageOf(Step::kFinish).Handle();
  // Failing to set the screensaver is reported, but the wizard still ends with 0 because the
  // installation itself succeeded.
  if (IsDlgButtonChecked(finish, IDC_SET_SCREENSAVER) == BST_CHECKED && !SetAsScreensaver(result_))
    ReportError(Text("The screensaver could not be made your screensaver."), false, Handle());
  if (IsDlgButtonChecked(finish, IDC_PREVIEW_NOW) == BST_CHECKED) StartScreensaver(result_.screensaverPath);
  EndDialog(Handle(), 0);
}

}  // namespace gd::installer
