// The slideshow of a running show: background and logo, the step timer, composing
// each item and bringing it on screen directly or through a transition, GIF and
// video items, and the presentation program's commands.
#pragma once

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/item_rect.h"
#include "package/records.h"
#include "saver/slideshow/gif_animation.h"
#include "saver/slideshow/item_prefetch.h"
#include "saver/slideshow/screen_turns.h"
#include "saver/slideshow/slideshow_sequence.h"
#include "saver/slideshow/video_playback.h"
#include "saver/window/screen_surface.h"
#include "saver/window/show_context.h"

namespace gd {

class MusicPlayback;
class PresentationPanel;
class WindowDispatcher;

// Readers use at most the first five characters of an extension field.
std::string ItemExtension(const ItemEntry& item);

// An environment variable's value, empty when it is not set.
std::wstring EnvironmentValue(const wchar_t* name);

// For the slideshow benchmark: how long each step takes from the step timer's
// tick until its transition has started, appended in milliseconds, a line
// each, to the file named by GD_STEP_LOG (nothing is written without it).
class StepTiming {
 public:
  StepTiming();
  double ElapsedMs() const;

 private:
  LARGE_INTEGER start_;
};

class StepLog {
 public:
  explicit StepLog(const std::wstring& path);
  ~StepLog();
  StepLog(const StepLog&) = delete;
  StepLog& operator=(const StepLog&) = delete;
  void Add(double milliseconds);

 private:
  FILE* file_ = nullptr;
};

class Slideshow {
 public:
  // `window` is the main window: it carries the timers and the presentation panel.
  // `retryFinish` is called when a finish asked for during a transition is due.
  Slideshow(HWND window, ShowContext& show, Screens& screens, MusicPlayback& music,
            std::function<void()> retryFinish);
  ~Slideshow();
  Slideshow(const Slideshow&) = delete;
  Slideshow& operator=(const Slideshow&) = delete;

  // Draws every screen's background (after choosing random colours) and reads
  // the logo; each screen shows its background. Runs before the screens'
  // windows show: a desktop background is taken from the monitors as they are.
  // False when the package's background is damaged.
  bool PrepareBackground();
  // The presentation program's panel, hidden until the mouse moves.
  void OpenPresentationPanel();
  PresentationPanel* Panel() { return panel_.get(); }

  // Shows the first item and arms the step timer.
  void Start();
  void OnStepTimer();
  void OnGifFrameTimer() { gif_.OnFrameTimer(); }
  // Ends the step timer and any transition (waiting for its worker).
  void Stop();
  // Stops the GIF animation and closes the video without notification.
  void StopMedia();
  // Disarms the step timer; true when it was armed.
  bool SuspendStepTimer();
  void ResumeStepTimer();
  // Frees the pictures once the show has closed.
  void ReleasePictures();
  // Drops the item composed ahead (before something else unpacks an item).
  void DiscardPrefetch() { prefetch_.Discard(); }
  // The system's monitors changed: the screens follow as soon as no transition
  // or video holds them, at the latest at the next step.
  void MonitorsChanged();

  // The item whose still picture is on screen, or -1 (none yet, or a video).
  int CurrentItem() const { return currentItem_; }

  // Presentation commands.
  void Next();
  void Back();
  void Play();
  void Pause();

 private:
  enum class Playback { kPlaying, kPaused };

  // A picture composed for one screen.
  struct ScreenPicture {
    int screen = 0;
    Bitmap32 picture;
  };

  void ChooseRandomColors();
  // The screen's background at its own size: the gradient with the background
  // picture, or the desktop that shows on its monitor.
  void PaintScreenBackground(ScreenSurface& screen);
  void PaintBackground(Bitmap32& out, const PrefetchedItem::NewBackground& colors) const;
  bool LoadBackgroundAndLogo();
  // The screens the next picture goes to: one, or for the first picture all
  // that take items.
  std::vector<int> TargetScreens() const;
  void FollowMonitorChange();
  void ShowItem(int index, bool desktopStart);
  void ShowPrefetchedItem(int index, int screen, PrefetchedItem ready);
  // The item's picture is composed: it becomes the current one, and the screens
  // take their turn.
  void ItemComposed(int index);
  void BringOnScreen(int index, std::vector<ScreenPicture>& composed, bool desktopStart);
  // Lets the worker compose the next item when it is a still picture.
  void PrefetchNextItem();
  PrefetchedItem ComposeStillItem(int index, const Bitmap32& background, int dpi, uint32_t seed,
                                  const std::atomic<bool>& cancelled);
  bool DrawItemPicture(const ItemEntry& item, const std::filesystem::path& file, int code, bool isGif, Bitmap32& composed,
                       const RandomInt& random, Rect& pictureRect);
  Bitmap32 ReadMask(const ItemEntry& item) const;
  // The label is sized for a monitor of `dpi` pixels per inch.
  void DrawLogoAndLabel(Bitmap32& picture, const ItemEntry& item, int dpi) const;
  bool StartVideoItem(int index, int code, const std::filesystem::path& file, bool desktopStart);
  void ShowVideoItem(const Bitmap32& composed);
  void VideoFailed();
  void StartItemTransition(int screen, const Bitmap32& composed);
  void OnTransitionEnded();
  void ArmStepTimer(bool on, int32_t intervalMs);
  void SkipRunningTransition();

  HWND window_;
  ShowContext& show_;
  Screens& screens_;
  MusicPlayback& music_;
  std::function<void()> retryFinish_;

  GifAnimation gif_;
  VideoPlayback video_;
  std::unique_ptr<SlideshowSequence> sequence_;
  std::unique_ptr<WindowDispatcher> dispatcher_;
  std::unique_ptr<PresentationPanel> panel_;
  Playback playback_ = Playback::kPlaying;
  bool prefetchEnabled_ = true;  // GD_PREFETCH=0 turns it off, for the benchmark's comparison
  StepLog stepLog_;

  std::optional<Bitmap32> backgroundPicture_;
  std::optional<Bitmap32> logo_;
  Bitmap32 transitionPicture_;  // the worker's new picture, kept until the next step
  // Declared after every member its worker reads, so it is joined before they go.
  ItemPrefetch prefetch_;

  int currentItem_ = -1;
  int videoItem_ = -1;             // the video item being opened or played
  std::vector<int> videoTargets_;  // its screens: it plays on the first
  bool videoDesktopStart_ = false;
  int lastLoadedItem_ = 0;
  ScreenTurns turns_{1};
  bool monitorsChanged_ = false;
  bool firstFrameDirect_ = true;   // the first picture (and a desktop start) shows without a transition
  bool stepTimerArmed_ = false;
  int32_t stepIntervalMs_ = 5000;
};

}  // namespace gd
