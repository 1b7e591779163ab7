// The runtime's main window: the full-screen slideshow surface, the preview in
// the display settings, or the configuration dialog, by run mode.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "draw/bitmap32.h"
#include "package/package_reader.h"
#include "saver/config_dialog.h"
#include "saver/loaded_settings.h"
#include "saver/monitor_window.h"
#include "saver/run_mode.h"
#include "saver/screensaver_protocol.h"
#include "saver/startup_clock.h"
#include "winui/window.h"

namespace gd {

// The preview lives in the top-left corner of the display settings' monitor.
inline constexpr int kPreviewWidth = 152;
inline constexpr int kPreviewHeight = 112;

class TSSWindow : public win::Window {
 public:
  TSSWindow(RunRequest request, std::wstring programPath, StartupClock clock);
  ~TSSWindow() override;

  // Decides the mode and sets it up. Returns false when the program is to end
  // (damaged package, password setting done, presentation not allowed, ...).
  bool FormCreate();

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  bool CreateMainWindow();
  bool ReadData(bool settingsOnly);
  void LoadPreviewImage();
  void PaintBackground();
  void SetUpSecondMonitor();
  void FormShow();
  void FormDestroy();
  void ApplicationEventsMinimize();
  bool HandleExitInput(UINT msg, WPARAM wp, LPARAM lp);
  void Paint(HDC dc);

  RunRequest request_;
  std::wstring programPath_;
  StartupClock clock_;
  bool firstPaintReported_ = false;

  // Process-wide run state.
  bool SaverActive = false;
  bool PreviewMode = false;
  bool PresentationMode = false;
  bool SecondMonitor = false;
  bool FirstFrameDirect = false;

  std::unique_ptr<ScreenSaverProtocol> ScreenSaver;
  std::optional<PackageReader> package_;
  LoadedSettings settings_;
  std::wstring name_;

  Bitmap32 Image32;      // the slideshow surface, screen-sized
  HBITMAP PrImage = nullptr;  // the preview picture (preview mode)
  std::unique_ptr<MonitorWindow> secondMonitor_;
  std::unique_ptr<ConfigDialog> configDialog_;  // configuration mode only
  HWND appWindow_ = nullptr;  // hidden tool window that owns the main window
  POINT mouseReference_{};
  bool hotKeysRegistered_ = false;
};

}  // namespace gd
