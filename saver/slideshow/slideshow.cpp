/*
 * Runs a show step by step: a tick of the step timer takes an item from the sequence, composes it
 * over the target screen's background and puts it up directly or through a transition. Still
 * pictures can be composed ahead on a worker, and the next step asks for that result by item,
 * screen and size. The end of a transition, the video callbacks and the presentation commands arm
 * the timer again, which leads back to the tick. PrepareBackground has to run before Start, and
 * Start before any handler that uses the sequence or the dispatcher. TransitionBusy,
 * StopTransition and SkipTransition are shared with the transition code.
 */
#include "saver/slideshow/slideshow.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "draw/gradient.h"
#include "draw/item_draw.h"
#include "draw/item_rect.h"
#include "draw/placement.h"
#include "package/ascii_case.h"
#include "package/media_kind.h"
#include "draw/win/gdi_text.h"
#include "media/picture_decoder.h"
#include "package/utf8_text.h"
#include "saver/music/music_playback.h"
#include "saver/slideshow/composition.h"
#include "saver/window/monitor_layout.h"
#include "saver/window/monitor_window.h"
#include "saver/window/presentation_panel.h"
#include "saver/window/timer_ids.h"
#include "trans/effect_selection.h"
#include "trans/speed_scale.h"
#include "trans/start_transition.h"
#include "trans/transition_state.h"
#include "trans/window_dispatcher.h"
#include "win/com.h"
#include "winui/bitmap_paint.h"

namespace gd {

namespace {

bool IsVideoExtension(const std::string& extension) {
  return MediaKindOfExtension(extension) == MediaKind::kVideo;
}

// One monitor's `area` of the desktop as it shows now (before our window covers it).
void CaptureScreen(Bitmap32& out, const Rect& area) {
  const int width = area.Width();
  const int height = area.Height();
  // Filled with black first, so a failed DIB section leaves a black picture of the right size.
  out.SetSize(width, height, MakePixel(0, 0, 0));
  const BITMAPINFO info = win::TopDownBitmapInfo(width, height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib) {
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch the blit. Without the flush, the direct read of `bits` below could come before
    // the pixels arrive.
    GdiFlush();
    std::copy_n(static_cast<const Pixel32*>(bits), static_cast<size_t>(width) * height, out.Pixels().data());
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back in
    // first.
    SelectObject(memory, old);
    DeleteObject(dib);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // A screen blit leaves no meaningful alpha in the fourth byte, so the picture is made opaque
  // here.
  out.SetAlpha(255);
}

// Deletes an unpacked item's file when the step is over, unless a playing video keeps it.
struct UnpackedItemFile {
  // A reference, not a copy: the path has to be declared before this guard so that it outlives it.
  const std::filesystem::path& path;
  bool keep = false;
  ~UnpackedItemFile() {
    if (!keep) DeleteFileW(path.c_str());
  }
};

}  // namespace

std::string ItemExtension(const ItemEntry& item) { return item.extension.substr(0, 5); }

std::wstring EnvironmentValue(const wchar_t* name) {
  wchar_t value[MAX_PATH + 1] = {};
  const DWORD n = GetEnvironmentVariableW(name, value, MAX_PATH + 1);
  // When the buffer is too small the call returns the size it needs and no usable value. A value
  // of 260 characters still fits; one of 261 returns 262 and counts as empty, like a variable that
  // is not set.
  return n > 0 && n <= MAX_PATH ? std::wstring(value, n) : std::wstring();
}

StepTiming::StepTiming() { QueryPerformanceCounter(&start_); }

double StepTiming::ElapsedMs() const {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  // Ticks divided by ticks per second, in milliseconds: 25,000 ticks at 10,000,000 per second give
  // 2.5.
  return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency.QuadPart);
}

StepLog::StepLog(const std::wstring& path) {
  // With an empty path or a file that does not open, `file_` stays null and Add does nothing.
  if (!path.empty()) file_ = _wfopen(path.c_str(), L"a");
}

StepLog::~StepLog() {
  if (file_) fclose(file_);
}

void StepLog::Add(double milliseconds) {
  if (!file_) return;
  fprintf(file_, "%.2f\n", milliseconds);
  // Flushed at each step, so the lines written so far survive if the process ends abruptly.
  fflush(file_);
}

// The video callbacks capture `this`, which is one reason the object must stay where it was built.
// The end of a video only arms a 1 ms timer, so the next step runs from the message loop and not
// inside the player's callback.
Slideshow::Slideshow(HWND window, ShowContext& show, Screens& screens, MusicPlayback& music,
                     std::function<void()> retryFinish)
    : window_(window),
      show_(show),
      screens_(screens),
      music_(music),
      retryFinish_(std::move(retryFinish)),
      gif_(window, screens, show.settings),
      video_(show, screens,
             {.ready = [this](const Bitmap32& composed) { ShowVideoItem(composed); },
              .failed = [this] { VideoFailed(); },
              .ended = [this] { ArmStepTimer(true, 1); }}),
      prefetchEnabled_(EnvironmentValue(L"GD_PREFETCH") != L"0"),
      stepLog_(EnvironmentValue(L"GD_STEP_LOG")) {}

// Stop ends both workers while the members they read still exist.
Slideshow::~Slideshow() { Stop(); }

// The drawn values overwrite those in the settings, so they stay in force for later steps until
// they are drawn again.
void Slideshow::ChooseRandomColors() {
  LoadedSettings& settings = show_.settings;
  const auto random = show_.RandomSource();
  if (settings.randomColor) {
    settings.backgroundColor1 = static_cast<int32_t>(RandomColor(random));
    settings.backgroundColor2 = static_cast<int32_t>(RandomColor(random));
  }
  if (settings.randomGradient) settings.gradientNumber = RandomGradientNum(random);
}

bool Slideshow::PrepareBackground() {
  // Random background colours and gradient are drawn once here, and again at
  // each step with RandomForEachImage.
  ChooseRandomColors();
  // Has to come before the loop, because painting a background uses the picture loaded here.
  if (!LoadBackgroundAndLogo()) return false;
  screens_.ForEach([this](ScreenSurface& screen) {
    PaintScreenBackground(screen);
    screen.picture = screen.background;
  });
  return true;
}

void Slideshow::PaintScreenBackground(ScreenSurface& screen) {
  if (!show_.settings.desktopAsBackground) {
    const LoadedSettings& settings = show_.settings;
    screen.background.SetSize(screen.Width(), screen.Height());
    // Only the colours and the gradient number of this record are read, so its picture stays
    // empty.
    PaintBackground(screen.background,
                    {Bitmap32(), settings.backgroundColor1, settings.backgroundColor2, settings.gradientNumber});
    return;
  }
  // A desktop background is captured once. At an unchanged size it is kept, since a second capture
  // would show the slideshow itself.
  if (screen.background.Width() == screen.Width() && screen.background.Height() == screen.Height()) return;
  if (screen.background.Empty()) {
    CaptureScreen(screen.background, screen.area);
    return;
  }
  // Our own window covers that desktop by now: the desktop taken before, at the
  // monitor's new size.
  Bitmap32 earlier = std::move(screen.background);
  earlier.SetMode(DrawMode::kOpaque);
  earlier.SetFilter(ScaleFilter::kLinear);
  screen.background.SetSize(screen.Width(), screen.Height(), MakePixel(0, 0, 0));
  screen.background.DrawScaled(screen.background.Bounds(), earlier);
}

bool Slideshow::LoadBackgroundAndLogo() {
  const PackageReader& package = *show_.package;
  const PackageTrailer& info = package.Info();
  if (info.backgroundStoredSize > 0) {
    // Left in the temporary folder for the next start to overwrite.
    const std::filesystem::path file = show_.MediaFile("SSBG" + info.backgroundExtension);
    show_.Unpack(file, true, info.backgroundUnpackedSize, info.backgroundStoredSize,
                 package.BlockStart(PackageBlock::kBackground));
    Bitmap32 picture;
    if (!DecodePictureFile(file, picture)) return false;  // a damaged package
    backgroundPicture_ = std::move(picture);
  }
  if (info.logoStoredSize > 0) {
    const std::filesystem::path file = show_.MediaFile("SSLG" + info.logoExtension);
    show_.Unpack(file, true, info.logoUnpackedSize, info.logoStoredSize, package.BlockStart(PackageBlock::kLogo));
    Bitmap32 decoded;
    // A logo that cannot be decoded is left out and the show goes on, whereas a damaged background
    // picture ends the preparation.
    if (DecodePictureFile(file, decoded)) {
      logo_ = PrepareLogo(decoded, show_.settings.logoTransparentColor);
      logo_->SetMode(DrawMode::kBlend);
    }
  }
  return true;
}

void Slideshow::PaintBackground(Bitmap32& out, const PrefetchedItem::NewBackground& colors) const {
  const BackgroundStyle style{static_cast<Color>(colors.color1), static_cast<Color>(colors.color2),
                              colors.gradientNumber, show_.settings.backgroundMode};
  // The `gd::` prefix is needed: the plain name would find this member function, not the free one.
  gd::PaintBackground(out, style, backgroundPicture_ ? &*backgroundPicture_ : nullptr);
}

void Slideshow::OpenPresentationPanel() {
  panel_ = std::make_unique<PresentationPanel>();
  // The panel takes its size from the main screen's picture, so PrepareBackground must have filled
  // that before.
  const Bitmap32& screen = screens_.Main().picture;
  panel_->Open(window_, screen.Width(), screen.Height(), [this](PresentationPanel::Command command) {
    switch (command) {
      case PresentationPanel::kPlay: Play(); break;
      case PresentationPanel::kPause: Pause(); break;
      case PresentationPanel::kBack: Back(); break;
      case PresentationPanel::kNext: Next(); break;
      // Posted, not sent, so the panel's handler returns before the window starts to close.
      case PresentationPanel::kClose: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    }
  });
}

std::vector<int> Slideshow::TargetScreens() const {
  // Peek leaves the turn where it is; it passes on only once a picture is ready. With three
  // screens taking items the first picture gives {0, 1, 2}, a later one for instance {1}.
  const int turn = turns_.Peek();
  if (turn != ScreenTurns::kEveryScreen) return {turn};
  std::vector<int> all;
  for (int i = 0; i < turns_.ScreenCount(); ++i) all.push_back(i);
  return all;
}

void Slideshow::MonitorsChanged() {
  // The flag stays set when the change cannot be followed yet; OnStepTimer and OnTransitionEnded
  // try again.
  monitorsChanged_ = true;
  FollowMonitorChange();
}

void Slideshow::FollowMonitorChange() {
  // A transition paints a screen's window, a video plays in one: both hold
  // their screen until they end.
  if (!monitorsChanged_ || !sequence_ || TransitionBusy || video_.Active()) return;
  monitorsChanged_ = false;
  // The worker reads a screen's background through a pointer, so it has to be stopped before
  // Rearrange touches the screens.
  prefetch_.Discard();  // composed for a screen that may have changed
  // Kept as a copy, because the GIF placements are matched from the old areas to the new ones
  // after the rearrangement.
  const std::vector<Rect> before = screens_.Areas();
  const std::vector<Rect> now = SystemScreenAreas();
  if (now == before) return;
  screens_.Rearrange(now, [this](ScreenSurface& screen) {
    PaintScreenBackground(screen);
    screen.picture = screen.background;
  });
  gif_.FollowScreens(ScreensKept(before, screens_.Areas()));
  turns_.SetScreenCount(ItemScreenCount(screens_.Count(), show_.settings.disableTwoMonitors));
}

void Slideshow::Start() {
  // The dispatcher and the canvases have to exist before ShowItem, as a transition dereferences
  // both.
  dispatcher_ = std::make_unique<WindowDispatcher>();
  screens_.CreateCanvases();
  turns_ = ScreenTurns(ItemScreenCount(screens_.Count(), show_.settings.disableTwoMonitors));

  LoadedSettings& settings = show_.settings;
  std::vector<SequenceItem> items;
  // Built in package order, so an index from the sequence is also an index into the package's
  // items.
  for (const ItemEntry& e : show_.package->Items()) items.push_back({e.imageDuration, ItemExtension(e)});
  sequence_ = std::make_unique<SlideshowSequence>(std::move(items), settings.order, settings.splashStart, show_.random);
  sequence_->Start(settings.effectSelection);

  const bool desktopStart = settings.desktopStart;
  if (desktopStart) firstFrameDirect_ = true;
  ShowItem(sequence_->NextItem(), desktopStart);
  // After a desktop start the counter is left alone, so the first tick, 1 ms later, brings the
  // item that NextItem named here in over the desktop.
  if (!desktopStart) sequence_->ChooseNextCounter(settings.effectSelection);

  const int n = sequence_->ItemCount();
  // A video has no display time of its own here: its callbacks arm the timer when it ends or
  // fails.
  if (n == 0 || video_.Active()) {
    ArmStepTimer(false, stepIntervalMs_);
  } else if (desktopStart) {
    ArmStepTimer(true, 1);
  } else {
    bool on = true;
    // A single item has nothing to change to, so no further step is needed unless it is a flash
    // item.
    if (n == 1 && !sequence_->SingleFlashItem()) on = false;
    if (playback_ == Playback::kPaused) on = false;
    ArmStepTimer(on, sequence_->IntervalMs(settings.seconds, lastLoadedItem_));
  }
  settings.desktopStart = false;  // the desktop picture is used only once
  if (!TransitionBusy) PrefetchNextItem();
}

void Slideshow::ArmStepTimer(bool on, int32_t intervalMs) {
  // The interval is stored even when the timer goes off, so that a later resume or the end of a
  // transition can use it. SetTimer with the same window and id replaces a running timer, so no
  // second one builds up.
  stepIntervalMs_ = intervalMs;
  stepTimerArmed_ = on;
  if (on) SetTimer(window_, kStepTimer, static_cast<UINT>(intervalMs), nullptr);
  else KillTimer(window_, kStepTimer);
}

bool Slideshow::SuspendStepTimer() {
  // Read first, because ArmStepTimer clears the flag.
  const bool wasArmed = stepTimerArmed_;
  ArmStepTimer(false, stepIntervalMs_);
  return wasArmed;
}

// Starts the full interval again, not what was left of it. It arms the timer whatever its state
// was before; the result of SuspendStepTimer tells whether one was running.
void Slideshow::ResumeStepTimer() { ArmStepTimer(true, stepIntervalMs_); }

void Slideshow::OnStepTimer() {
  if (StopTransition) {
    // A finish requested while a transition ran is still pending (the password
    // was refused): ask again.
    retryFinish_();
    return;
  }
  // A window timer repeats until it is killed, so it is off while the step works and is armed
  // below with the new item's time.
  ArmStepTimer(false, stepIntervalMs_);
  // Comes before ShowItem, so the item is composed for the screens as they are now.
  FollowMonitorChange();
  const StepTiming timing;
  ShowItem(sequence_->NextItem(), false);
  stepLog_.Add(timing.ElapsedMs());
  // Moves on only after the item is shown, so NextItem below names the following item for the
  // prefetch.
  sequence_->ChooseNextCounter(show_.settings.effectSelection);

  const int n = sequence_->ItemCount();
  // In these cases something else goes on with the show: OnTransitionEnded, a video callback, or
  // Play and Next.
  bool on = !(n < 2 || video_.Active() || TransitionBusy || playback_ == Playback::kPaused);
  if (sequence_->SingleFlashItem()) on = true;
  // Also stores the interval when `on` is false. If an item has 8000 ms and its transition is
  // running, OnTransitionEnded arms the timer with those 8000, so the display time counts from the
  // end of the transition.
  ArmStepTimer(on, sequence_->IntervalMs(show_.settings.seconds, lastLoadedItem_));
  // While a transition runs the next item waits for its end, so both do not share the cores.
  if (!TransitionBusy) PrefetchNextItem();
}

void Slideshow::PrefetchNextItem() {
  const auto& items = show_.package->Items();
  const int next = sequence_->NextItem();
  if (!prefetchEnabled_ || sequence_->ItemCount() < 2 || next < 0 || next >= static_cast<int>(items.size())) return;
  const std::string extension = ItemExtension(items[static_cast<size_t>(next)]);
  // GIF animations and videos are loaded on the main thread, into their players.
  if (IsVideoExtension(extension) || UpperAscii(extension) == ".GIF") return;
  if (MediaKindOfExtension(extension) == MediaKind::kFlash) return;
  const int screen = turns_.Peek();
  // A prefetch holds one picture at one screen's size, so the picture meant for every screen is
  // not composed ahead.
  if (screen == ScreenTurns::kEveryScreen || screen >= screens_.Count()) return;
  const ScreenSurface& target = screens_[screen];
  // The worker gets a pointer, not a copy: this background must not change until the result is
  // taken or discarded.
  const Bitmap32* background = &target.background;
  const int dpi = target.dpi;
  // Drawn here, since the show's random source belongs to the main thread; the worker only gets
  // the seed.
  const uint32_t seed = static_cast<uint32_t>(show_.random());
  // ShowItem asks with the same four values. A picture composed for screen 1 at 1920 by 1080 is
  // therefore not requested once that screen has another size.
  prefetch_.Start({next, screen, target.Width(), target.Height()},
                  [this, next, background, dpi, seed](const std::atomic<bool>& cancelled) {
                    return ComposeStillItem(next, *background, dpi, seed, cancelled);
                  });
}

// Runs on the prefetch worker. It reads only what the main thread leaves alone
// while a prefetch runs: the package, the target screen's background, the
// background picture and the logo, the temporary folder and the settings other
// than the effect selection; its random numbers come from its own generator.
PrefetchedItem Slideshow::ComposeStillItem(int index, const Bitmap32& background, int dpi, uint32_t seed,
                                           const std::atomic<bool>& cancelled) {
  const win::ComScope com;  // the picture decoder's imaging objects, on this thread
  std::mt19937 generator(seed);
  const RandomInt random = [&generator](int n) {
    // A distribution whose upper bound is below its lower one is undefined, hence the check. For n
    // = 4 the results run from 0 to 3.
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(generator);
  };
  const LoadedSettings& settings = show_.settings;
  PrefetchedItem out;
  if (settings.randomForEachImage && !settings.desktopAsBackground) {
    // The new colours go into this record, not into the settings, which the main thread uses too.
    // ShowPrefetchedItem copies them over when the item is really shown.
    PrefetchedItem::NewBackground fresh{Bitmap32(), settings.backgroundColor1, settings.backgroundColor2,
                                        settings.gradientNumber};
    if (settings.randomColor) {
      fresh.color1 = static_cast<int32_t>(RandomColor(random));
      fresh.color2 = static_cast<int32_t>(RandomColor(random));
    }
    if (settings.randomGradient) fresh.gradientNumber = RandomGradientNum(random);
    fresh.picture.SetSize(background.Width(), background.Height());
    PaintBackground(fresh.picture, fresh);
    // Copied before the move below: the item is drawn on `out.picture`, while the record keeps the
    // bare background for the screen.
    out.picture = fresh.picture;
    out.background = std::move(fresh);
  } else {
    out.picture = background;
  }
  const ItemEntry& item = show_.package->Items()[static_cast<size_t>(index)];
  // -1 means that the item follows the show's own mode: with a stretchMode of 2, an item of -1
  // gets 2 and an item of 3 keeps 3.
  const int code = item.sizeAndPosition == -1 ? settings.stretchMode : item.sizeAndPosition;
  const std::filesystem::path file = show_.MediaFile("SSIMG" + ItemExtension(item));
  UnpackedItemFile unpacked{file};
  show_.Unpack(file, item.storedSize > 0, item.unpackedSize, item.storedSize, show_.package->ItemOffset(item));
  // Checked between the slow steps, so a cancelled prefetch gives up before it decodes the
  // picture.
  if (cancelled) return out;
  out.drawn = DrawItemPicture(item, file, code, false, out.picture, random, out.pictureRect);
  if (out.drawn && !cancelled) DrawLogoAndLabel(out.picture, item, dpi);
  return out;
}

void Slideshow::DrawLogoAndLabel(Bitmap32& picture, const ItemEntry& item, int dpi) const {
  const LoadedSettings& settings = show_.settings;
  // The logo goes first, so where the two overlap the label stays on top.
  if (logo_) DrawPlaced(picture, *logo_, settings.logoPosition, settings.logoSpacingX, settings.logoSpacingY);
  if (item.labelText.empty()) return;
  DrawLabel(picture, LabelStyleOf(item, dpi), false);
}

void Slideshow::ShowItem(int index, bool desktopStart) {
  video_.Close();  // a step away from a playing video (the presentation's Next or Back)
  LoadedSettings& settings = show_.settings;
  const int turn = turns_.Peek();
  // Looked up before any colours are drawn below, because a prefetched item brings its own. A
  // desktop start and the picture for every screen take the long way.
  if (!desktopStart && turn != ScreenTurns::kEveryScreen) {
    const ScreenSurface& target = screens_.AtOrMain(turn);
    if (auto ready = prefetch_.Take({index, turn, target.Width(), target.Height()})) {
      ShowPrefetchedItem(index, turn, std::move(*ready));
      return;
    }
  }
  const std::vector<int> targets = TargetScreens();
  if (settings.randomForEachImage && !settings.desktopAsBackground) {
    ChooseRandomColors();
    // Only the screens about to change are repainted; the others keep the background that their
    // picture was composed on.
    for (int screen : targets) PaintScreenBackground(screens_[screen]);
  }
  const auto& items = show_.package->Items();
  // The cast keeps the comparison signed. An index of -1 passes here, so a desktop start still
  // captures the desktops before the function returns below.
  if (index >= static_cast<int>(items.size())) return;
  const bool isGif = index >= 0 && UpperAscii(ItemExtension(items[static_cast<size_t>(index)])) == ".GIF";

  // The desktops go into `picture`, which leaves `background` ready for the items that follow.
  if (desktopStart) {
    // Every monitor shows its own desktop first.
    screens_.ForEach([](ScreenSurface& screen) { CaptureScreen(screen.picture, screen.area); });
  }
  if (index < 0) return;

  const ItemEntry& item = items[static_cast<size_t>(index)];
  gif_.Stop();
  const int code = item.sizeAndPosition == -1 ? settings.stretchMode : item.sizeAndPosition;
  const std::filesystem::path file = show_.MediaFile("SSIMG" + ItemExtension(item));
  UnpackedItemFile unpacked{file};
  show_.Unpack(file, item.storedSize > 0, item.unpackedSize, item.storedSize, show_.package->ItemOffset(item));
  if (IsVideoExtension(ItemExtension(item))) {
    // The player reads the file while it plays, so the guard must not delete it when this function
    // returns.
    unpacked.keep = StartVideoItem(index, code, file, desktopStart);
    return;
  }

  std::vector<ScreenPicture> composed;
  if (desktopStart) {
    // The desktop is the first picture everywhere; the items take their turns after it.
    turns_.Take();
    for (int i = 0; i < screens_.Count(); ++i) composed.push_back({i, screens_[i].picture});
  } else {
    // Loaded before the loop, since DrawItemPicture asks the animation for its first frame.
    if (isGif) gif_.Load(file);
    // Each screen gets the item composed at its own size over its own background.
    for (int screen : targets) {
      const ScreenSurface& target = screens_[screen];
      Bitmap32 picture = target.background;
      Rect pictureRect;
      // A picture that cannot be decoded ends the step before ItemComposed: the screens keep what
      // they show and the turn does not pass on.
      if (!DrawItemPicture(item, file, code, isGif, picture, show_.RandomSource(), pictureRect)) return;
      if (isGif) {
        // The animation needs a background without the item, and `picture` already has frame 0
        // drawn in.
        Bitmap32 gifBackground = target.background;
        DrawLogoAndLabel(gifBackground, item, target.dpi);
        gif_.AddPlacement(screen, std::move(gifBackground), pictureRect);
      }
      DrawLogoAndLabel(picture, item, target.dpi);
      composed.push_back({screen, std::move(picture)});
    }
    // Called once after the loop, not per screen, so a picture for all screens uses up one turn.
    ItemComposed(index);
  }
  BringOnScreen(index, composed, desktopStart);
}

void Slideshow::ShowPrefetchedItem(int index, int screen, PrefetchedItem ready) {
  // Colours drawn by the worker reach the settings only here, so a discarded prefetch leaves no
  // trace in them.
  if (ready.background) {
    LoadedSettings& settings = show_.settings;
    settings.backgroundColor1 = ready.background->color1;
    settings.backgroundColor2 = ready.background->color2;
    settings.gradientNumber = ready.background->gradientNumber;
    screens_[screen].background = std::move(ready.background->picture);
  }
  gif_.Stop();
  if (!ready.drawn) return;  // the screen keeps its picture
  ItemComposed(index);
  std::vector<ScreenPicture> composed;
  composed.push_back({screen, std::move(ready.picture)});
  BringOnScreen(index, composed, false);
}

void Slideshow::ItemComposed(int index) {
  currentItem_ = index;
  lastLoadedItem_ = index;
  // The target screens have to be read before this call, because Peek names the next screen
  // afterwards.
  turns_.Take();
}

void Slideshow::BringOnScreen(int index, std::vector<ScreenPicture>& composed, bool desktopStart) {
  music_.PlayEnteringSound(index, currentItem_, desktopStart);
  if (firstFrameDirect_) {
    for (ScreenPicture& shown : composed) screens_[shown.screen].Show(std::move(shown.picture));
    gif_.Animate();
  } else if (!composed.empty()) {
    // One entry is enough here: the turn for every screen is used up by the first picture, which
    // takes the direct path. A GIF waits for OnTransitionEnded before it moves.
    StartItemTransition(composed.front().screen, composed.front().picture);
  }
  firstFrameDirect_ = false;
}

bool Slideshow::DrawItemPicture(const ItemEntry& item, const std::filesystem::path& file, int code, bool isGif,
                                Bitmap32& composed, const RandomInt& random, Rect& pictureRect) {
  // Opening gives the picture's size without its pixels, so the rectangle is known before anything
  // is decoded.
  const auto picture = PictureFile::Open(file);
  if (!picture) return false;
  pictureRect = PictureRectFor(code, composed.Width(), composed.Height(), picture->Width(), picture->Height(), random,
                               kSlideshowItemRules);
  // Large photos are decoded only as large as they are shown.
  const bool scaledDown = pictureRect.Width() < picture->Width() || pictureRect.Height() < picture->Height();
  Bitmap32 itemPicture;
  if (!picture->Decode(itemPicture, scaledDown ? pictureRect.Width() : 0, scaledDown ? pictureRect.Height() : 0))
    return false;
  if (isGif) {
    // The animation's frame 0, composed, is the still picture.
    if (!scaledDown) {
      if (auto first = gif_.FirstFrame(picture->Width(), picture->Height())) itemPicture = std::move(*first);
    }
    ClearTransparentPixels(itemPicture, show_.settings.backgroundColor1);
  }
  // Applied before the item is drawn, so the effect changes the item's pixels and not the
  // background in `composed`.
  AdjustItemPicture(itemPicture, item.imageEffect, isGif);
  const Bitmap32 mask = ReadMask(item);
  DrawItem(composed, itemPicture, mask.Empty() ? nullptr : &mask, pictureRect, isGif);
  return true;
}

Bitmap32 Slideshow::ReadMask(const ItemEntry& item) const {
  Bitmap32 mask;
  const auto& masks = show_.package->Masks();
  // An index outside the list gives an empty mask, as does a mask that fails to decode; the item
  // is then drawn without one.
  if (item.maskIndex < 0 || item.maskIndex >= static_cast<int>(masks.size())) return mask;
  const MaskEntry& entry = masks[static_cast<size_t>(item.maskIndex)];
  const char* suffix = entry.pictureType == 0 ? ".bmp" : entry.pictureType == 1 ? ".png" : ".gif";
  const std::filesystem::path file = show_.MediaFile("SSMASK" + std::string(suffix));
  show_.Unpack(file, entry.storedSize > 0, entry.unpackedSize, entry.storedSize, show_.package->MaskOffset(entry));
  if (DecodePictureFile(file, mask)) mask.SetAlpha(255);
  DeleteFileW(file.c_str());
  return mask;
}

bool Slideshow::StartVideoItem(int index, int code, const std::filesystem::path& file, bool desktopStart) {
  // The video plays on the first screen of its turn over that screen's
  // background (or desktop, at a desktop start) with the logo and the label;
  // the first picture of a show goes on every screen.
  videoTargets_ = TargetScreens();
  ScreenSurface& target = screens_[videoTargets_.front()];
  Bitmap32 base = desktopStart ? target.picture : target.background;
  DrawLogoAndLabel(base, show_.package->Items()[static_cast<size_t>(index)], target.dpi);
  ArmStepTimer(false, stepIntervalMs_);
  // Set before the player starts: its ready callback hands over only the bitmap, and ShowVideoItem
  // takes the rest from these fields.
  videoItem_ = index;
  videoDesktopStart_ = desktopStart;
  video_.Start(file, code, std::move(base), videoTargets_.front());
  return true;  // its file stays while it plays
}

void Slideshow::ShowVideoItem(const Bitmap32& composed) {
  // The video's first frame is composed: it comes on screen as an item does.
  currentItem_ = -1;  // no still picture for the wallpaper command
  // StartItemTransition finds the item's effect and speed through this index, so it has to be set
  // before that call.
  lastLoadedItem_ = videoItem_;
  // The turn is used up only now. If a video for screen 1 fails before its first frame, the next
  // item still goes to screen 1.
  turns_.Take();
  show_.settings.desktopStart = false;
  const int screen = videoTargets_.front();
  if (firstFrameDirect_) {
    // The other screens of the show's first picture show their background with the logo and the label.
    const ItemEntry& item = show_.package->Items()[static_cast<size_t>(videoItem_)];
    // Starts at 1, because entry 0 is the screen the video itself plays on.
    for (size_t i = 1; i < videoTargets_.size(); ++i) {
      ScreenSurface& other = screens_[videoTargets_[i]];
      Bitmap32 around = videoDesktopStart_ ? other.picture : other.background;
      DrawLogoAndLabel(around, item, other.dpi);
      other.Show(std::move(around));
    }
    screens_.AtOrMain(screen).Show(composed);
  } else {
    StartItemTransition(screen, composed);
  }
  firstFrameDirect_ = false;
  // Its frames start once it is on screen: now, or when the transition ends.
  if (!TransitionBusy && playback_ == Playback::kPlaying) video_.Play();
}

void Slideshow::VideoFailed() {
  // The step ends quietly; the next one follows after the display time.
  const bool on = sequence_->ItemCount() >= 2 && playback_ == Playback::kPlaying && !TransitionBusy;
  // A video that failed before its first frame has not become the last loaded item, so the wait is
  // that of the item before it.
  ArmStepTimer(on, sequence_->IntervalMs(show_.settings.seconds, lastLoadedItem_));
}

void Slideshow::StartItemTransition(int screen, const Bitmap32& composed) {
  const LoadedSettings& settings = show_.settings;
  const ItemEntry& item = show_.package->Items()[static_cast<size_t>(lastLoadedItem_)];
  const TransitionChoice choice =
      ChooseTransition(settings.effectSelection, settings.effectSpeed, item.effectSelection, item.transitionSpeed);
  const int effect = RandomEffect(choice.selection, show_.random);
  ScreenSurface& target = screens_.AtOrMain(screen);
  const int steps = TransitionStepsFor(target.Width(), choice.speed);

  // The transition goes on after this function returns, when the caller's bitmap may be gone, so
  // it works from a copy in a member.
  transitionPicture_ = composed;
  // The surface's bitmap takes the new picture; its window is repainted only by
  // the transition.
  target.picture = composed;
  StartTransition(*target.canvas, transitionPicture_, effect, false, steps, kSlideshowFrameDelayMs, *dispatcher_,
                  [this] { OnTransitionEnded(); });
}

void Slideshow::OnTransitionEnded() {
  gif_.Animate();  // the item is on screen
  if (video_.Active()) {
    // A video's frames follow its transition; its end starts the next step.
    if (!StopTransition && playback_ == Playback::kPlaying) video_.Play();
  } else if (playback_ == Playback::kPlaying) {
    // Uses the interval that the step stored while the timer was off.
    ArmStepTimer(true, stepIntervalMs_);
  }
  if (!StopTransition) {
    // The transition was holding the screens, so a waiting monitor change can be followed now. It
    // comes before the prefetch, which it would otherwise discard.
    FollowMonitorChange();
    PrefetchNextItem();
  }
  // Comes last, so nothing here touches the show after the finish has been tried again.
  if (StopTransition) retryFinish_();  // the pending finish
}

void Slideshow::Stop() {
  prefetch_.Discard();
  KillTimer(window_, kStepTimer);
  stepTimerArmed_ = false;
  // The flags are set only while a transition runs. OnStepTimer reads StopTransition as a pending
  // finish, so setting it without one would block further steps.
  if (dispatcher_ && TransitionBusy) {
    StopTransition = true;
    NoFinalFrame = true;
  }
  // The dispatcher is null if Start never ran.
  if (dispatcher_) EndTransitionWorker(*dispatcher_);
}

void Slideshow::StopMedia() {
  gif_.Stop();
  video_.Close();
}

// Stop has to come first, because the prefetch worker reads these same bitmaps.
void Slideshow::ReleasePictures() {
  screens_.ForEach([](ScreenSurface& screen) { screen.background = Bitmap32(); });
  backgroundPicture_.reset();
  logo_.reset();
}

void Slideshow::SkipRunningTransition() {
  if (!TransitionBusy) return;
  // The signed difference below keeps working when the tick count wraps: a start at 0xFFFFFFF0
  // gives a deadline of 0x22, and the difference is still 50.
  SkipTransition = true;
  // Give the worker 50 ms to reach its end, serving its paints meanwhile.
  const DWORD until = GetTickCount() + 50;
  while (TransitionBusy && static_cast<LONG>(until - GetTickCount()) > 0) dispatcher_->ProcessMessages();
}

void Slideshow::Next() {
  SkipRunningTransition();
  // The step itself runs from the timer. While the show is paused this still brings one item, as
  // the tick does not check for a pause before showing it.
  ArmStepTimer(true, 1);
}

void Slideshow::Back() {
  SkipRunningTransition();
  // The picture composed ahead belongs to the forward order, and the sequence is about to step
  // back.
  prefetch_.Discard();
  sequence_->Back(show_.settings.effectSelection);
  ArmStepTimer(true, 1);
}

void Slideshow::Play() {
  playback_ = Playback::kPlaying;
  if (panel_) panel_->SetPlaying(true);
  if (video_.Active()) {
    if (!TransitionBusy) video_.Play();  // a paused video goes on where it was
    return;
  }
  // Goes to the next item at once instead of waiting out the rest of the old one's time. During a
  // transition OnTransitionEnded arms the timer, as it now finds the show playing.
  if (!TransitionBusy) ArmStepTimer(true, 1);
}

void Slideshow::Pause() {
  // Set before the transition is cut short, so OnTransitionEnded finds the show paused and leaves
  // the timer off.
  playback_ = Playback::kPaused;
  if (panel_) panel_->SetPlaying(false);
  ArmStepTimer(false, stepIntervalMs_);
  SkipTransition = true;
  video_.Pause();
}

}  // namespace gd
