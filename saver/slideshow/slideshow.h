// The slideshow of a running show: background and logo, the step timer, composing
// each item and bringing it on screen directly or through a transition, GIF and
// video items, and the presentation program's commands.
#pragma once

#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "draw/bitmap32.h"
#include "draw/item_rect.h"
#include "package/records.h"
#include "saver/slideshow/gif_animation.h"
#include "saver/slideshow/item_prefetch.h"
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

  // Draws the background (and random colours) and reads the logo; the main
  // screen shows the background. False when the package's background is damaged.
  bool PrepareBackground();
  const Bitmap32& Background() const { return background_; }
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

  // The item whose still picture is on screen, or -1 (none yet, or a video).
  int CurrentItem() const { return currentItem_; }

  // Presentation commands.
  void Next();
  void Back();
  void Play();
  void Pause();

 private:
  enum class Playback { kPlaying, kPaused };

  void ChooseRandomColors();
  void PaintBackground();
  void PaintBackground(Bitmap32& out, const PrefetchedItem::NewBackground& colors) const;
  bool LoadBackgroundAndLogo();
  void ShowItem(int index, bool desktopStart);
  void ShowPrefetchedItem(int index, PrefetchedItem ready);
  // The item's picture is composed: it becomes the current one, on the next screen.
  void ItemComposed(int index);
  void BringOnScreen(int index, const Bitmap32& composed, bool desktopStart);
  // Lets the worker compose the next item when it is a still picture.
  void PrefetchNextItem();
  PrefetchedItem ComposeStillItem(int index, uint32_t seed, const std::atomic<bool>& cancelled);
  bool DrawItemPicture(const ItemEntry& item, const std::string& file, int code, bool isGif, Bitmap32& composed,
                       const RandomInt& random, Rect& pictureRect);
  Bitmap32 ReadMask(const ItemEntry& item) const;
  void DrawLogoAndLabel(Bitmap32& picture, const ItemEntry& item) const;
  bool StartVideoItem(int index, Bitmap32& composed, int code, const std::string& file);
  void ShowVideoItem(const Bitmap32& composed);
  void VideoFailed();
  void StartItemTransition(const Bitmap32& composed);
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

  Bitmap32 background_;
  std::optional<Bitmap32> backgroundPicture_;
  std::optional<Bitmap32> logo_;
  Rect pictureRect_;
  Bitmap32 transitionPicture_;  // the worker's new picture, kept until the next step
  // Declared after every member its worker reads, so it is joined before they go.
  ItemPrefetch prefetch_;

  int currentItem_ = -1;
  int videoItem_ = -1;             // the video item being opened or played
  int lastLoadedItem_ = 0;
  int targetScreen_ = 0;           // items alternate between the screens
  bool firstFrameDirect_ = true;   // the first picture (and a desktop start) shows without a transition
  bool stepTimerArmed_ = false;
  int32_t stepIntervalMs_ = 5000;
};

}  // namespace gd
