// The builder's main window: the step tree, the title band, the page of the
// current step, Previous/Next/Help, the menu bar and the toolbar. It holds the
// open project (ProjectSession) and answers the session's questions with
// message boxes and the system's file dialogs.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "builder/ui/create/build_command_win.h"
#include "builder/ui/commands.h"
#include "builder/ui/help_viewer.h"
#include "builder/ui/frame/menus_and_keys.h"
#include "builder/ui/page_host.h"
#include "builder/ui/preview/item_preview_window.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/properties/item_properties.h"
#include "builder/ui/session/remembered_folders.h"
#include "builder/ui/frame/step_pages.h"
#include "builder/ui/frame/step_tree.h"
#include "builder/ui/frame/title_band.h"
#include "winui/colour_font_dialogs.h"
#include "winui/image_list.h"
#include "winui/toolbar.h"
#include "media/media_player.h"
#include "winui/window.h"

namespace gd {

class MainWindow final : public win::Window, public SessionHost, public PageHost {
 public:
  struct Setup {
    std::string programFolder;  // where the help file and the language files are found
    std::vector<std::string> installedLanguages;
    // Hides the splash window once the main window stands (it is shown after that).
    std::function<void()> hideSplash;
    // Called once, when the window has painted itself for the first time.
    std::function<void()> firstPainted;
  };

  explicit MainWindow(Setup setup);

  // Creates the window and its parts, hidden, on a new project at step 0.
  bool Create();
  // The project the arguments name (a path with blanks may come as several).
  void OpenFromCommandLine(const std::vector<std::string>& arguments);
  // The window's keyboard shortcuts; true when `msg` was one of them.
  bool TranslateShortcut(MSG& msg);

  Step CurrentStep() const { return step_; }

  // PageHost
  ProjectSession& Session() override { return session_; }
  RememberedFolders& Folders() override { return folders_; }
  MediaPlayer& Player() override { return player_; }
  int Ask(std::string_view text, UINT buttonsAndIcon) override;
  void GoToStep(Step step) override { ActivateStep(step); }
  void MediaListChanged() override;
  void ShowItemProperties(PropertiesTab tab = PropertiesTab::kLastShown) override;
  void ShowFullPreview() override;
  void ShowBackgroundPreview(Bitmap32 picture) override;
  Size FullPreviewSize() const override { return fullPreview_.ScreenSize(); }

  // Files and folders dropped on the window, or given as if they were.
  void ProcessDrop(const std::vector<std::string>& paths);

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnCreate(const CREATESTRUCTW& create) override;
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC dc) override;
  void OnSize(UINT type, int width, int height) override;
  void OnCommand(int id, int code, HWND control) override;
  void OnClose() override;
  LRESULT OnQueryEndSession();
  void OnDestroy() override;
  void OnDpiChanged(UINT dpi, const RECT& suggested) override;
  void OnDropFiles(HDROP drop) override;

  // SessionHost
  SaveChangesAnswer AskSaveChanges() override;
  std::optional<std::string> ChooseProjectToOpen() override;
  std::optional<std::string> ChooseProjectToSave() override;
  bool AskRemoveMissingFiles() override;
  void ShowError(const std::string& message) override;
  void CaptionChanged(const std::string& caption) override;
  void PagesReplaced() override;
  void MediaRemoved(const std::vector<size_t>& indices) override;

 private:
  void ActivateStep(Step step);
  void Execute(Command command);
  void ApplyDpi(UINT dpi);
  void CreateToolbar();
  void Layout();
  void ShowSetupCdMenu(const RECT& button);
  // The item properties window's Apply or OK reached the project.
  void ItemPropertiesApplied();

  // The commands that the build, the wizard and the setup CD carry out.
  void CmdWizard();
  // How the build commands reach this window's pages and boxes; their windows
  // stand over `owner` (the main window when null).
  WindowBuildHost::Setup BuildHostSetup(HWND owner = nullptr);
  void CmdBuild(Command command, HWND owner = nullptr);
  void CmdSetupCd();
  // Where message boxes and the project dialogs show: the main window, or the
  // modal window that runs over it and asks through it (the wizard).
  HWND DialogOwner() const { return dialogOwner_ ? dialogOwner_ : Handle(); }
  void CmdAbout();

  Setup setup_;
  ProjectSession session_;
  HelpViewer help_;
  RememberedFolders folders_;
  StepTree tree_;
  TitleBand band_;
  MediaPlayer player_;
  StepPages pages_;
  ItemPreviewWindow fullPreview_;
  // The item properties window opens on the tab it showed last; its colour
  // dialog keeps its custom colours from one showing to the next.
  PropertiesPage lastPropertiesPage_ = PropertiesPage::kLabel;
  win::ColourPicker propertiesColours_;
  std::unique_ptr<win::Toolbar> toolbar_;
  std::unique_ptr<win::ImageList> toolbarImages_;
  HWND previous_ = nullptr;
  HWND next_ = nullptr;
  HWND helpButton_ = nullptr;
  AcceleratorTable shortcuts_;
  win::GdiObject<HFONT> font_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  Step step_ = Step::kMedia;
  // Setup CDs need a CD writer the system can burn with, looked for once when
  // the window is made. Without one, Create Setup CD is offered nowhere.
  bool canMakeSetupCd_ = false;
  bool painted_ = false;
  HWND focusBeforeDeactivation_ = nullptr;
  HWND dialogOwner_ = nullptr;
};

}  // namespace gd
