/*
 * Creates the frame with its menu, toolbar, step tree, title band, pages and buttons, and routes
 * what the user does in them. Menu items, shortcuts and toolbar buttons meet in Execute, which
 * either shows a step or starts a command. The session does the project work and calls back here
 * for its questions, its caption and the refreshing of pages. ActivateStep sets step_ together
 * with the tree, band, page and buttons, so a change of step has to go through it. OnCreate makes
 * the child windows before ApplyDpi, which gives them their fonts, builds the toolbar and calls
 * Layout.
 */
#include "builder/ui/frame/main_window.h"

#include <algorithm>

#include "builder/compile/build_messages.h"
#include "builder/project/missing_files.h"
#include "builder/ui/frame/about_dialog.h"
#include "builder/ui/create/build_command_win.h"
#include "builder/ui/create/cd_burner_win.h"
#include "builder/ui/frame_art.h"
#include "builder/ui/frame_fonts.h"
#include "builder/ui/frame/dropped_files.h"
#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/create_page.h"
#include "builder/ui/pages/information_page.h"
#include "builder/ui/pages/media_page.h"
#include "builder/ui/pages/music_page.h"
#include "builder/ui/pages/special_page.h"
#include "builder/ui/properties/properties_window.h"
#include "builder/ui/create/setup_cd_win.h"
#include "builder/ui/wizard/wizard_window.h"
#include "package/utf8_text.h"
#include "winui/dpi.h"
#include "win/system_folders.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// Lengths of the frame at 96 DPI.
constexpr int kWindowWidth = 820;
constexpr int kWindowHeight = 600;
// The smallest size the user can drag the window to, scaled for the DPI in WndProc and lowered
// there if the work area is smaller.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;
constexpr int kMargin = 8;
constexpr int kTreeWidth = 170;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 25;
constexpr int kToolbarIcon = 24;

constexpr wchar_t kClassName[] = L"GlimmerdeckBuilder";
// What the system shows beside the builder while it holds up a log off or shut down.
constexpr wchar_t kUnsavedChangesReason[] = L"The project has changes that are not saved.";

// Projects can be opened from either extension, but the dialog for saving offers *.gdk alone.
const win::FileFilter kOpenFilter{"Glimmerdeck Project (*gdk; *rvn)", "*.gdk;*.rvn"};
const win::FileFilter kSaveFilter{"Glimmerdeck Project (*gdk)", "*.gdk"};
constexpr char kProjectExtension[] = "GDK";

// The toolbar's buttons: short texts where the bar would not fit a small
// screen at a high DPI with the menu's captions.
struct ToolbarEntry {
  Command command;
  std::string_view text;
  bool bold = false;
};
// The order here is the order on the bar. CreateToolbar walks the table twice, once for the images
// and once for the buttons, so an entry's position is also its image index.
constexpr ToolbarEntry kToolbar[] = {
    {Command::kNewProject, "New"},
    {Command::kOpenProject, "Open"},
    {Command::kSaveProject, "Save"},
    {Command::kWizard, "Wizard", true},
    {Command::kPreview, "Preview"},
    {Command::kCreateScreensaver, "Create Screensaver"},
    {Command::kCreateSetup, "Create Setup"},
};

// Made without a size, as Layout places the button and ApplyDpi gives it its font. For a child
// window the menu argument carries the control's id, which comes back in WM_COMMAND.
HWND CreateButton(HWND parent, int id, const wchar_t* text) {
  return CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// Layout subtracts fixed widths and heights from the client area, so a very small window gives
// negative lengths; they become zero here.
void MoveTo(HWND hwnd, int x, int y, int width, int height) {
  SetWindowPos(hwnd, nullptr, x, y, std::max(0, width), std::max(0, height), SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WorkArea() {
  // The call gives the primary monitor's work area, without the taskbar, whichever monitor the
  // window is on. These starting values stand in if it fails.
  RECT area{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace

// session_ and help_ are both built from setup_, so setup_ must be declared ahead of them in the
// class: members are initialised in the order of their declaration, not of this list.
MainWindow::MainWindow(Setup setup)
    : setup_(std::move(setup)),
      session_(*this, setup_.installedLanguages, PathExists),
      help_(setup_.programFolder) {}

bool MainWindow::Create() {
  const RECT area = WorkArea();
  // The size passed here is not scaled; OnCreate reads the new window's DPI and sets the final
  // size and position.
  return win::Window::Create(kClassName, 0, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             WideFromUtf8(kApplicationTitle).c_str(), area.left, area.top, kWindowWidth,
                             kWindowHeight, nullptr);
}

bool MainWindow::OnCreate(const CREATESTRUCTW&) {
  // Asked once and kept. The Create page, the arrow on the toolbar, the wizard and Execute all go
  // by this value, so it has to be known before ApplyDpi builds the toolbar.
  canMakeSetupCd_ = CreateCdBurner(Handle())->Equipped();
  SetMenu(Handle(), CreateMenuBar());
  shortcuts_ = CreateShortcutTable();
  if (!tree_.Create(Handle(), IDC_STEP_TREE) || !band_.Create(Handle(), IDC_TITLE_BAND) || !pages_.Create(Handle(), *this)) {
    return false;
  }
  pages_.Get<CreatePage>(Step::kCreate).OfferSetupCd(canMakeSetupCd_);
  previous_ = CreateButton(Handle(), IDC_PREVIOUS, L"< &Previous");
  next_ = CreateButton(Handle(), IDC_NEXT, L"&Next >");
  helpButton_ = CreateButton(Handle(), IDC_HELP_BUTTON, L"&Help");
  tree_.onStepChosen = [this](Step step) { ActivateStep(step); };
  if (setup_.hideSplash) setup_.hideSplash();

  // The window's size is designed at 96 DPI; it opens centred and never larger than the screen.
  dpi_ = win::WindowDpi(Handle());
  ApplyDpi(dpi_);
  const RECT area = WorkArea();
  // At 144 DPI the design size of 820 by 600 becomes 1230 by 900. On a work area of 1280 by 800
  // the height is cut to 800, and centring leaves 25 pixels on the left and none at the top.
  const int width = std::min<int>(win::ScaleForDpi(kWindowWidth, dpi_), area.right - area.left);
  const int height = std::min<int>(win::ScaleForDpi(kWindowHeight, dpi_), area.bottom - area.top);
  SetWindowPos(Handle(), nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

  ActivateStep(Step::kMedia);
  DragAcceptFiles(Handle(), TRUE);
  session_.NewProject();
  CaptionChanged(session_.Caption());
  // The windows a page leads to stand ready, hidden. The builder edits
  // projects without them if one cannot be made.
  MediaPage& media = pages_.Get<MediaPage>(Step::kMedia);
  // Both functions hold a reference to the Media page, so the preview and the list share one
  // selection, and the page has to exist for as long as the preview can call them.
  fullPreview_.Create(Handle(), *this,
                      MediaSelection{[&media] { return media.SelectedItem(); },
                                     [&media](size_t index) { media.SelectItem(index); }});
  return true;
}

void MainWindow::OpenFromCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  session_.OpenFromCommandLine(arguments);
  const std::string path = JoinArguments(arguments);
  // The session's file name is compared after the attempt: a path that did not become the current
  // project leaves the remembered folder as it was.
  if (session_.FileName() == path) folders_.RememberFile(FileDialogKind::kOpenProject, path);
}

bool MainWindow::TranslateShortcut(MSG& msg) {
  if (!shortcuts_ || !Handle()) return false;
  // Only keys meant for this window or its parts; other windows have their own keys.
  if (msg.hwnd != Handle() && GetAncestor(msg.hwnd, GA_ROOT) != Handle()) return false;
  // True means the key has become a command, so the caller must not dispatch the message as well.
  // The command reaches OnCommand without a control, like one from the menu.
  return TranslateAcceleratorW(Handle(), shortcuts_.get(), &msg) != 0;
}

// --- steps ------------------------------------------------------------------

void MainWindow::ActivateStep(Step step) {
  // Listening to an entry or a video preview ends with the page.
  if (step != step_) player_.Close();
  // Set only after the comparison above, which needs the step being left. Showing the same step
  // again therefore leaves the player running.
  step_ = step;
  pages_.Show(step);
  tree_.SelectStep(step);
  band_.ShowStep(step);
  EnableWindow(previous_, HasPreviousStep(step));
  EnableWindow(next_, HasNextStep(step));
}

// --- commands ---------------------------------------------------------------

void MainWindow::OnCommand(int id, int code, HWND control) {
  // A control's notification carries its window, while menu and shortcut commands carry none. This
  // keeps clicks on the three buttons apart from commands.
  if (control && code == BN_CLICKED) {
    switch (id) {
      case IDC_PREVIOUS: ActivateStep(PreviousStep(step_)); return;
      case IDC_NEXT: ActivateStep(NextStep(step_)); return;
      case IDC_HELP_BUTTON: help_.ShowStep(Handle(), step_); return;
    }
  }
  // A notification from a control whose id happens to equal a command's must not run that command,
  // hence the test for no control. Toolbar clicks do not depend on this path; they come through
  // onClick.
  if (const std::optional<Command> command = CommandFromId(id); command && !control) {
    Execute(*command);
    return;
  }
  DefaultHandling();
}

void MainWindow::Execute(Command command) {
  const CommandInfo& info = InfoOf(command);
  // Commands that stand for a step only show its page, so they need no case in the switch below.
  if (info.step) {
    ActivateStep(*info.step);
    return;
  }
  switch (command) {
    case Command::kNewProject: session_.NewProject(); break;
    case Command::kOpenProject: session_.OpenProject(); break;
    case Command::kSaveProject: session_.SaveProject(); break;
    case Command::kSaveProjectAs: session_.SaveProjectAs(); break;
    // Posted, not called directly, so that this command has returned before the window goes.
    // OnClose then asks about unsaved changes as it does for the close button.
    case Command::kExit: PostMessageW(Handle(), WM_CLOSE, 0, 0); break;
    case Command::kWizard: CmdWizard(); break;
    case Command::kPreview:
    case Command::kCreateScreensaver:
    case Command::kCreateSetup: CmdBuild(command); break;
    case Command::kCreateSetupCd:
      // Tested here too, because the wizard's ending also runs this command; a missing arrow on
      // the toolbar would not be enough to keep it out.
      if (canMakeSetupCd_) CmdSetupCd();
      break;
    case Command::kHelpTopics: help_.ShowContents(Handle()); break;
    case Command::kAbout: CmdAbout(); break;
    default: break;
  }
}

void MainWindow::CmdWizard() {
  WizardWindow::Setup setup;
  setup.canMakeSetupCd = canMakeSetupCd_;
  setup.folders = &folders_;
  setup.previewNow = [this](const WizardAnswers& answers, HWND wizard) {
    // The preview is built from the answers; the project the user had comes back exactly.
    WithProjectForAWhile(session_, ApplyWizardAnswers(answers), [&] { CmdBuild(Command::kPreview, wizard); });
  };
  setup.finish = [this](const WizardAnswers& answers, HWND) {
    // A changed project is not dropped unasked: Cancel keeps it and the wizard.
    if (!session_.MayCloseProject()) return false;
    // The project is in place before Run returns, so the builds started after it work from these
    // answers.
    session_.TakeNewProject(ApplyWizardAnswers(answers));
    return true;
  };
  // Messages asked while the wizard shows (save the changed project?) stand over it.
  setup.shown = [this](HWND wizard) { dialogOwner_ = wizard; };
  WizardWindow wizard(std::move(setup));
  const std::optional<WizardAnswers> answers = wizard.Run(Handle());
  // Cleared before anything below can ask a question, since a closed wizard can own no message
  // box.
  dialogOwner_ = nullptr;
  if (!answers) return;
  ActivateStep(Step::kMedia);
  switch (answers->finish) {
    case WizardFinish::kCreateAndInstall:
      // This changes the project's option without going through the Create page, so the page is
      // told to show its boxes anew before the build starts.
      session_.Pages().edited.installAfterBuild = true;
      pages_.Page(Step::kCreate).ProjectReplaced();
      Execute(Command::kCreateScreensaver);
      break;
    case WizardFinish::kCreateSetup: Execute(Command::kCreateSetup); break;
    case WizardFinish::kCreateCd: Execute(Command::kCreateSetupCd); break;
    case WizardFinish::kOpenMainInterface: break;
  }
}

// Serves both the builds and the setup CD. Without an owner the main window is used; a preview
// started in the wizard passes the wizard's window instead. The callbacks capture this object, so
// a host made from the result must not outlive it; the two callers keep theirs on the stack for
// one command.
WindowBuildHost::Setup MainWindow::BuildHostSetup(HWND owner) {
  WindowBuildHost::Setup build;
  build.owner = owner ? owner : Handle();
  build.pages = this;
  build.programFolder = PathFromUtf8(setup_.programFolder);
  build.showTitleBox = [this] {
    // The box lies on the Information page, so that page has to be on show before the box is.
    ActivateStep(Step::kInformation);
    pages_.Get<InformationPage>(Step::kInformation).ShowTitleBox();
  };
  // The Create page shows its boxes anew from the project.
  build.saveOptionsChanged = [this] { pages_.Page(Step::kCreate).ProjectReplaced(); };
  return build;
}

void MainWindow::CmdBuild(Command command, HWND owner) {
  WindowBuildHost host(BuildHostSetup(owner));
  RunBuildCommand(BuildKindOf(command), session_, host);
}

void MainWindow::CmdSetupCd() {
  WindowSetupCdHost host(BuildHostSetup());
  RunSetupCdCommand(session_, host);
}

void MainWindow::CmdAbout() {
  AboutDialog about;
  about.Run(Handle());
}

void MainWindow::ShowSetupCdMenu(const RECT& button) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(Command::kCreateSetupCd),
              WideFromUtf8(InfoOf(Command::kCreateSetupCd).caption).c_str());
  // With TPM_RETURNCMD the choice comes back as the return value instead of a WM_COMMAND message,
  // and 0 means that the menu was dismissed. The position must be in screen coordinates; it is the
  // button's lower left corner.
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, button.left,
                                                       button.bottom, 0, Handle(), nullptr));
  DestroyMenu(menu);
  if (chosen) Execute(static_cast<Command>(chosen));
}

// --- the pages' windows and drops --------------------------------------------

void MainWindow::MediaListChanged() { pages_.Get<SpecialPage>(Step::kSpecial).UpdatePreview(); }

void MainWindow::ShowItemProperties(PropertiesTab tab) {
  MediaPage& media = pages_.Get<MediaPage>(Step::kMedia);
  PropertiesWindow::Host host;
  host.session = &session_;
  host.help = &help_;
  host.colours = &propertiesColours_;
  host.programFolder = setup_.programFolder;
  // The window reads and moves the Media page's own selection and keeps no second one, so stepping
  // through the items there moves the list as well.
  host.selection = [&media] { return media.SelectedItem(); };
  host.select = [&media](size_t index) { media.SelectItem(index); };
  host.onApplied = [this] { ItemPropertiesApplied(); };
  // Previous and Next show their item in the full-screen preview when it is open.
  host.onStepped = [this] { fullPreview_.RefreshIfShown(); };
  OpeningRequest request = OpeningRequest::kLastShown;
  switch (tab) {
    case PropertiesTab::kLastShown: request = OpeningRequest::kLastShown; break;
    case PropertiesTab::kLastShownSizeInsteadOfLabel: request = OpeningRequest::kLastShownSizeInsteadOfLabel; break;
    case PropertiesTab::kLabel: request = OpeningRequest::kLabel; break;
    case PropertiesTab::kImage: request = OpeningRequest::kImage; break;
  }
  // A window made at each showing starts from the project as it is now.
  PropertiesWindow window(std::move(host), request, lastPropertiesPage_);
  // Opened from the full-screen preview, the window stands over it and keeps it
  // disabled, not the main window beneath (which the preview keeps disabled).
  const HWND preview = fullPreview_.Handle();
  // Run gives back the page to remember, and the next window receives it in its constructor. This
  // is how the last page shown outlives a window that is made anew each time.
  lastPropertiesPage_ = window.Run(preview && IsWindowVisible(preview) ? preview : Handle());
  media.Redraw();
}

void MainWindow::ItemPropertiesApplied() {
  pages_.Get<MediaPage>(Step::kMedia).Redraw();
  fullPreview_.RefreshIfShown();
}

void MainWindow::ShowFullPreview() {
  fullPreview_.RunItemPreview();
  pages_.Get<MediaPage>(Step::kMedia).Redraw();
}

void MainWindow::ShowBackgroundPreview(Bitmap32 picture) { fullPreview_.RunWithPicture(std::move(picture)); }

void MainWindow::OnDropFiles(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Without a buffer the call answers the length without the closing null, so one more character
    // is reserved, and the second call's answer trims it off again. For "C:\a.png" that is a
    // length of 8, a buffer of 9 and a final size of 8.
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    paths.push_back(Utf8FromWide(path));
  }
  // The paths are copies by now, so the drop's memory is released before ProcessDrop, which may
  // stop at a message box.
  DragFinish(drop);
  ProcessDrop(paths);
}

// Takes the paths one by one in the order given, so a mixed drop ends on the step of the last item
// that switches pages: a picture followed by a song leaves the Music page showing. A folder on its
// own does not change the step.
void MainWindow::ProcessDrop(const std::vector<std::string>& paths) {
  MediaPage& media = pages_.Get<MediaPage>(Step::kMedia);
  MusicPage& music = pages_.Get<MusicPage>(Step::kMusic);
  for (const std::string& path : paths) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    // The failure value has all its bits set, the directory bit included, so without the first
    // test a path that cannot be queried would count as a folder.
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    switch (DropActionFor(path, folder)) {
      case DropAction::kOpenProject:
        // Refusing to give up the current project skips this path alone; the loop goes on with the
        // rest of the drop.
        if (session_.MayCloseProject()) {
          session_.OpenProjectFile(path);
          ActivateStep(Step::kMedia);
        }
        break;
      case DropAction::kAddMedia:
        media.AddFiles({path});
        session_.MarkModified();
        ActivateStep(Step::kMedia);
        break;
      case DropAction::kAddMusic:
        music.Append({path});
        session_.MarkModified();
        ActivateStep(Step::kMusic);
        break;
      case DropAction::kRefuseScreensaver:
        Ask(CompiledScreensaverWarning(kApplicationTitle), MB_OK | MB_ICONWARNING);
        break;
      case DropAction::kAddFolder:
        media.AddFolder(path);
        session_.MarkModified();
        break;
      case DropAction::kIgnore: break;
    }
  }
  // Called once after the whole drop, whatever kinds of item were in it, and not after each file.
  media.FinishAdding();
}

// --- closing ----------------------------------------------------------------

void MainWindow::OnClose() {
  if (!session_.MayCloseProject()) return;
  DestroyWindow(Handle());
}

// Windows asks before it logs off or shuts down: the same question as closing
// the window. While it is open, and while the end is refused, the system shows
// the reason beside the builder's name.
LRESULT MainWindow::OnQueryEndSession() {
  if (!session_.Modified()) return TRUE;
  ShutdownBlockReasonCreate(Handle(), kUnsavedChangesReason);
  // A refusal leaves the reason registered, so the system can go on showing it. WM_ENDSESSION
  // takes it away if the session does not end after all.
  if (!session_.MayCloseProject()) return FALSE;
  ShutdownBlockReasonDestroy(Handle());
  return TRUE;
}

void MainWindow::OnDestroy() {
  const std::filesystem::path temp = win::SystemTempFolder();
  // With an empty folder the joined path would be the bare file name, and the deletion would fall
  // on the program's current folder.
  if (!temp.empty()) DeleteFileW((temp / kPreviewScreensaverName).c_str());
  PostQuitMessage(0);
}

// --- the session's questions ------------------------------------------------

void MainWindow::PagesReplaced() { pages_.ProjectReplaced(); }

void MainWindow::MediaRemoved(const std::vector<size_t>& indices) {
  pages_.Get<MediaPage>(Step::kMedia).RowsRemoved(indices);
  // Missing playlist entries went in the same step.
  pages_.Get<MusicPage>(Step::kMusic).ProjectReplaced();
}

int MainWindow::Ask(std::string_view text, UINT buttonsAndIcon) {
  return MessageBoxW(DialogOwner(), WideFromUtf8(text).c_str(), WideFromUtf8(kApplicationTitle).c_str(),
                     buttonsAndIcon);
}

SaveChangesAnswer MainWindow::AskSaveChanges() {
  switch (Ask(kSaveChangesQuestion, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return SaveChangesAnswer::kYes;
    case IDNO: return SaveChangesAnswer::kNo;
    // Escape and the close box give IDCANCEL, and a message box that could not be shown gives 0.
    // Both land here, so a project is not dropped without a clear No.
    default: return SaveChangesAnswer::kCancel;
  }
}

std::optional<std::string> MainWindow::ChooseProjectToOpen() {
  win::OpenFileArgs args;
  args.owner = Handle();
  args.filters = {kOpenFilter};
  args.defaultExtension = kProjectExtension;
  const std::vector<std::string> chosen = win::OpenFiles(args, folders_.For(FileDialogKind::kOpenProject));
  // An empty list means that no file was chosen. Otherwise the first path counts, as the session
  // holds one project at a time.
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

std::optional<std::string> MainWindow::ChooseProjectToSave() {
  win::SaveFileArgs args;
  args.owner = DialogOwner();
  args.filters = {kSaveFilter};
  args.defaultExtension = kProjectExtension;
  return win::SaveFile(args, folders_.For(FileDialogKind::kSaveProject));
}

bool MainWindow::AskRemoveMissingFiles() { return Ask(kRemoveMissingFilesQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES; }

void MainWindow::ShowError(const std::string& message) { Ask(message, MB_OK | MB_ICONERROR); }

void MainWindow::CaptionChanged(const std::string& caption) { SetWindowTextW(Handle(), WideFromUtf8(caption).c_str()); }

// --- DPI and layout ---------------------------------------------------------

void MainWindow::ApplyDpi(UINT dpi) {
  // The order below matters: CreateToolbar reads dpi_ and font_, and Layout needs the finished
  // toolbar, because its height decides where everything else begins.
  dpi_ = dpi;
  pages_.SetDpi(dpi);
  font_ = MessageFont(dpi);
  for (HWND button : {previous_, next_, helpButton_}) {
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
  }
  tree_.SetDpi(dpi);
  band_.SetDpi(dpi);
  CreateToolbar();
  Layout();
}

void MainWindow::CreateToolbar() {
  const int iconSize = win::ScaleForDpi(kToolbarIcon, dpi_);
  // Kept in a local until the new bar has taken it. The old bar is destroyed while its own list
  // still exists, and toolbarImages_ changes hands only afterwards. A toolbar does not own its
  // image list, so the list must live as long as the bar does.
  auto images = std::make_unique<win::ImageList>(iconSize, iconSize);
  for (const ToolbarEntry& entry : kToolbar) {
    const OwnedIcon icon = CommandIcon(entry.command, iconSize);
    images->AddIcon(icon.get());
  }
  // A DPI change builds the bar anew: its button sizes follow the images and the font.
  toolbar_.reset();
  toolbar_ = std::make_unique<win::Toolbar>();
  win::Toolbar::CreateArgs args;
  args.id = IDC_TOOLBAR;
  args.images = images->Get();
  args.textBesideImages = true;
  toolbar_->Create(Handle(), args);
  toolbarImages_ = std::move(images);
  toolbar_->SetTextFont(font_.Get());
  int image = 0;
  for (const ToolbarEntry& entry : kToolbar) {
    win::Toolbar::Button button;
    // The command's number serves as the button's id, and onClick turns it back with
    // CommandFromId.
    button.id = static_cast<int>(entry.command);
    button.image = image++;
    button.tooltip = PlainCaption(InfoOf(entry.command).caption);
    button.text = std::string(entry.text);
    button.bold = entry.bold;
    button.arrowDropDown = entry.command == Command::kCreateSetup && canMakeSetupCd_;
    // A separator before Wizard and another before Preview divide the bar into three groups: the
    // project commands, the wizard, and the preview and builds.
    if (entry.command == Command::kWizard || entry.command == Command::kPreview) toolbar_->AddSeparator();
    toolbar_->AddButton(button);
  }
  toolbar_->AutoSize();
  // Set again at each rebuilding, because the callbacks belonged to the bar that was just
  // destroyed.
  toolbar_->onClick = [this](int id) {
    if (const std::optional<Command> command = CommandFromId(id)) Execute(*command);
  };
  toolbar_->onDropDown = [this](int, const RECT& button) { ShowSetupCdMenu(button); };
}

void MainWindow::Layout() {
  // A size message can arrive while the window is still being created, before ApplyDpi has made
  // the toolbar.
  if (!toolbar_) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  // The bar has to fit the new width before it is measured, since its height is the top edge for
  // all that follows.
  toolbar_->AutoSize();
  RECT bar{};
  GetWindowRect(toolbar_->Handle(), &bar);
  const int top = bar.bottom - bar.top;
  const int margin = win::ScaleForDpi(kMargin, dpi_);
  const int treeWidth = win::ScaleForDpi(kTreeWidth, dpi_);
  const int buttonWidth = win::ScaleForDpi(kButtonWidth, dpi_);
  const int buttonHeight = win::ScaleForDpi(kButtonHeight, dpi_);

  // The tree takes the whole height below the bar, beside band, page and buttons. With a client
  // height of 560 and a bar of 40 at 96 DPI it starts at 48 and is 504 high, which leaves the
  // margin of 8 at the bottom.
  MoveTo(tree_.Handle(), margin, top + margin, treeWidth, client.bottom - top - 2 * margin);
  const int left = margin + treeWidth + margin;
  const int right = client.right - margin;
  const int bandHeight = band_.PreferredHeight();
  band_.SetBounds(RECT{left, top + margin, right, top + margin + bandHeight});

  const int buttonTop = client.bottom - margin - buttonHeight;
  MoveTo(helpButton_, right - buttonWidth, buttonTop, buttonWidth, buttonHeight);
  // Previous and Next stand together, Help a little apart.
  MoveTo(next_, right - 2 * buttonWidth - 2 * margin, buttonTop, buttonWidth, buttonHeight);
  // At 96 DPI with a right edge of 792, Help starts at 704, Next at 600 and Previous at 508. That
  // leaves 4 pixels between Previous and Next and 16 between Next and Help.
  MoveTo(previous_, right - 3 * buttonWidth - 2 * margin - margin / 2, buttonTop, buttonWidth, buttonHeight);

  // The page gets what the others leave, from one margin below the band to one margin above the
  // buttons, so a taller band makes it shorter.
  pages_.SetBounds(RECT{left, top + margin + bandHeight + margin, right, buttonTop - margin});
}

void MainWindow::OnSize(UINT, int, int) { Layout(); }

void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  // The parts are scaled first; the move to the rectangle that the system suggests then lays them
  // out again through OnSize if the size changes.
  ApplyDpi(dpi);
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT MainWindow::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ACTIVATE) {
    // The control that had the keyboard gets it back after a message box or a
    // dialog, as in a dialog window (the window itself would take it otherwise).
    if (LOWORD(wp) == WA_INACTIVE) {
      const HWND focus = GetFocus();
      // A focus outside this window's children is not recorded, and the control remembered earlier
      // stays.
      if (focus && IsChild(Handle(), focus)) focusBeforeDeactivation_ = focus;
    } else if (focusBeforeDeactivation_ && IsWindow(focusBeforeDeactivation_) &&
               IsChild(Handle(), focusBeforeDeactivation_) && !HIWORD(wp)) {
      // Reached only if the remembered control still exists inside this window, since it may have
      // been destroyed meanwhile, and the window is not minimised, which a nonzero high word would
      // say. Returning here skips the default handling, which would move the focus to the window.
      SetFocus(focusBeforeDeactivation_);
      return 0;
    }
  }
  if (msg == WM_QUERYENDSESSION) return OnQueryEndSession();
  if (msg == WM_ENDSESSION) {
    // Another program refused the end: nothing is held up any more.
    if (!wp) ShutdownBlockReasonDestroy(Handle());
    return 0;
  }
  if (msg == WM_GETMINMAXINFO) {
    auto& limits = *reinterpret_cast<MINMAXINFO*>(lp);
    const RECT area = WorkArea();
    // Capped by the work area so that the smallest size still fits the screen. At 192 DPI 640 by
    // 480 becomes 1280 by 960, and on a work area 720 high the limit for the height is 720.
    limits.ptMinTrackSize.x = std::min<LONG>(win::ScaleForDpi(kMinimumWidth, dpi_), area.right - area.left);
    limits.ptMinTrackSize.y = std::min<LONG>(win::ScaleForDpi(kMinimumHeight, dpi_), area.bottom - area.top);
    return 0;
  }
  return win::Window::WndProc(msg, wp, lp);
}

bool MainWindow::OnEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  // The window has WS_CLIPCHILDREN, so this fill reaches only the gaps between the child windows
  // and does not make them flicker.
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  return true;
}

void MainWindow::OnPaint(HDC, const PAINTSTRUCT&) {
  if (painted_) return;
  // Set before the callback runs, so that a paint message arriving during the callback does not
  // call it a second time.
  painted_ = true;
  if (setup_.firstPainted) setup_.firstPainted();
}

}  // namespace gd
