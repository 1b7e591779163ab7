// The runtime's main window: the full-screen slideshow surface, the preview in
// the display settings, or the configuration dialog, by run mode.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/gif_composer.h"
#include "media/media_player.h"
#include "package/package_reader.h"
#include "package/utf8_text.h"
#include "saver/dialogs/config_dialog.h"
#include "saver/settings/loaded_settings.h"
#include "saver/window/monitor_window.h"
#include "saver/music/music_playlist.h"
#include "saver/app/run_mode.h"
#include "saver/app/screensaver_protocol.h"
#include "saver/slideshow/slideshow_sequence.h"
#include "saver/app/startup_clock.h"
#include "winui/window.h"

namespace gd {

class Canvas;
namespace win {
class ComScope;
}  // namespace win
class PresentationPanel;
class WindowDispatcher;

// The preview lives in the top-left corner of the display settings' monitor.
inline constexpr int kPreviewWidth = 152;
inline constexpr int kPreviewHeight = 112;

// Deletes a temporary media file (a UTF-8 path), waiting briefly while a closed player still holds it.
void DeleteMediaFile(const std::string& path);

class ScreensaverWindow : public win::Window {
 public:
  // Timer ids of the main window.
  static constexpr UINT_PTR kStepTimerId = 1;
  static constexpr UINT_PTR kPanelHideTimerId = 2;
  static constexpr UINT_PTR kGifTimerId = 3;

  ScreensaverWindow(RunRequest request, std::wstring programPath, StartupClock clock);
  ~ScreensaverWindow() override;

  // The application-wide input handler: true when `msg` ended the show and must
  // not be dispatched.
  bool PreTranslateMessage(const MSG& msg);

  // Decides the mode and sets it up. Returns false when the program is to end
  // (damaged package, password setting done, presentation not allowed, ...).
  bool FormCreate();

  // Stops the GIF animation and closes the video, music and entering-sound
  // players without notification, deleting their temporary files (the user's
  // own playlist files stay). Quick: the finish calls it.
  void StopAllMedia();

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  bool CreateMainWindow();
  bool ReadData(bool settingsOnly);
  void LoadPreviewImage();
  void SetUpSecondMonitor();
  void FormShow();
  void FormDestroy();
  void ApplicationEventsMinimize();
  void PresPanelHideTimerTimer();
  // Ending the show (exit_handling.cpp).
  bool DeactivateScrSaver(const MSG& msg);
  void FinishScreenSaver(bool finish);
  void FormClose();
  void DisplayExitBanner();
  void SetCurrentImageAsWallpaper();
  void Paint(HDC dc);

  // The slideshow (slideshow.cpp).
  bool LoadBackgroundAndLogo();
  void PaintBackgroundNow(bool atStep);
  void StartSlideshow();
  void TimerTimer();
  void LoadImage(int index, bool desktopStart);
  void StartItemTransition(const Bitmap32& composed, bool primary);
  void RestartTimer();
  void ArmTimer(bool on, int32_t intervalMs);
  void StopSlideshow();
  bool DecodePicture(const std::string& file, Bitmap32& out, int coverWidth = 0, int coverHeight = 0);
  void DrawLogoAndLabel(Bitmap32& picture, const ItemEntry& item);
  int RandomBelow(int n);

  // Presentation commands.
  void ActNextExecute();
  void ActBackExecute();
  void ActPlayExecute();
  void ActPauseExecute();
  void ActCloseExecute();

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

  // Slideshow state (main thread only).
  std::unique_ptr<win::ComScope> com_;
  std::mt19937 random_{std::random_device{}()};
  std::string tempFolder_;
  std::unique_ptr<SlideshowSequence> sequence_;
  bool PresentationPlaying = true;
  bool VideoPlaying = false;
  int CurrentItem = -1;
  int LastLoadedItem = 0;
  bool ShowOnPrimary = true;
  Bitmap32 Background;
  std::optional<Bitmap32> BackgroundPicture;
  std::optional<Bitmap32> Logo;
  Bitmap32 ItemPicture;
  Bitmap32 ItemMask;
  Rect PictureRect;
  Bitmap32 transitionPicture_;  // the worker's new picture, kept until the next step
  std::unique_ptr<WindowDispatcher> dispatcher_;
  std::unique_ptr<Canvas> primaryCanvas_;
  std::unique_ptr<Canvas> secondCanvas_;
  std::unique_ptr<PresentationPanel> PresPanel;
  bool timerOn_ = false;
  int32_t timerInterval_ = 5000;
  bool cursorShown_ = false;  // shown on movement that does not end the show
  bool InputSuspended = false;
  bool hookInstalled_ = false;
  bool closing_ = false;
  bool exitWindowShown_ = false;
  std::string exitAddress_;  // replaces the package's exit address (F1)

  // --- Animated GIF items (gif_animation.cpp) ---
  void LoadGif();
  void AnimateGif();
  void StopGif();
  void GifTimerTimer();
  std::string GifFile;
  std::optional<DecodedGif> GifImage;  // absent when no GIF animation exists
  std::unique_ptr<GifFrameComposer> GifAnimator;
  int GifFrame = 0;
  Bitmap32 GifBackground;
  bool gifOnSecond_ = false;  // GifTarget: the second surface's bitmap, else Image32

  // --- Video items (video_item.cpp) ---
  // Plays the unpacked video of item `index`; false when it cannot be played
  // (the file may then be deleted).
  bool StartVideoItem(int index, Bitmap32& composed, int code, const std::string& file);
  void MPlayNotify(bool success);
  void CloseVideo();
  std::unique_ptr<MediaPlayer> MPlay;
  HWND PanelDisplay = nullptr;
  std::string videoFile_;

  // --- Music and entering sounds (music.cpp) ---
  void StartMusic();
  void LoadCustomPlayListNoWindow();
  void LoadMelody(int index);
  void SndPlayNotify(bool success);
  void PlayEnteringSound(int index, bool desktopStart);
  void LoadEnterSound(int soundIndex);
  std::unique_ptr<MediaPlayer> SndPlay;
  std::unique_ptr<MediaPlayer> EnterSndPlay;
  std::unique_ptr<MusicPlaylist> melodies_;
  std::vector<MusicEntry> musicEntries_;
  std::vector<std::string> OwnPlaylist;
  int MelodyCount = 0;
  std::string melodyFile_;  // the unpacked melody of the built-in playlist
  std::string enterSoundFile_;
};

}  // namespace gd
