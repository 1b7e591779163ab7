// The runtime's main window: the full-screen show, the preview in the display
// settings, or the configuration dialog, by run mode. It owns the parts of a show
// and routes its messages to them.
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "saver/app/run_mode.h"
#include "win/startup_clock.h"
#include "saver/window/preview_picture.h"
#include "saver/window/screen_surface.h"
#include "saver/window/show_context.h"
#include "winui/window.h"

namespace gd {

namespace win {
class ComScope;
}  // namespace win
class ConfigDialog;
class ExitSequence;
class MusicPlayback;
class ScreenSaverProtocol;
class Slideshow;

class ScreensaverWindow : public win::Window {
 public:
  ScreensaverWindow(RunRequest request, std::filesystem::path programPath, StartupClock clock);
  ~ScreensaverWindow() override;

  // Decides the mode and sets it up. Returns false when the program is to end
  // (damaged package, password setting done, presentation not allowed, ...).
  bool Start();

  // The application-wide input handler: true when `msg` ended the show and must
  // not be dispatched.
  bool PreTranslateMessage(const MSG& msg);

 protected:
  // Lets the screensaver protocol swallow input first, and prints the picture.
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC) override { return true; }  // the picture covers everything
  bool OnSetCursor(HWND under, int hitTest, UINT mouseMsg) override;
  void OnTimer(UINT_PTR id) override;
  void OnSysCommand(UINT command) override;
  void OnSetFocus(HWND previous) override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  // What the window is for; decided once from the run request.
  enum class ShowMode { kConfiguration, kPreview, kScreensaver, kPresentation };

  bool Shows() const { return mode_ != ShowMode::kConfiguration; }
  bool FillsScreen() const { return mode_ == ShowMode::kScreensaver || mode_ == ShowMode::kPresentation; }

  bool CreateMainWindow();
  // Opens the package and reads the settings; reports a damaged package.
  bool ReadPackage();
  bool PackageDamaged();
  bool StartFullScreenShow(const std::vector<Rect>& areas);
  bool StartConfiguration();
  void SetUpMonitors(const std::vector<Rect>& areas);
  void StopAllMedia();
  void Paint(HDC dc);
  void OnMinimize();

  RunRequest request_;
  StartupClock clock_;
  bool firstPaintReported_ = false;
  ShowMode mode_ = ShowMode::kConfiguration;

  std::unique_ptr<ScreenSaverProtocol> protocol_;
  ShowContext show_;
  std::unique_ptr<win::ComScope> com_;
  HWND appWindow_ = nullptr;  // hidden tool window that owns the main window
  bool hotKeysRegistered_ = false;

  Screens screens_;
  PreviewPicture preview_;                       // preview mode only
  std::unique_ptr<ConfigDialog> configDialog_;   // configuration mode only
  // The full-screen show's parts, in the order they depend on each other.
  std::unique_ptr<MusicPlayback> music_;
  std::unique_ptr<Slideshow> slideshow_;
  std::unique_ptr<ExitSequence> exit_;
};

}  // namespace gd
