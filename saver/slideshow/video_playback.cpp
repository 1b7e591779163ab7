/*
 * Takes one video item from opening to its end, turning the player's callbacks into the three
 * events the slideshow hears. Start opens the file, OnOpened fixes the rectangle, and the first
 * frame, or the bare background when the player draws for itself, goes out through `ready`. Only
 * after that does Play run the player, and later frames go straight into the screen's picture. The
 * end and a failure both close everything before they report, and `active_`, `readyShown_` and
 * `playing_` decide which calls count.
 */
#include "saver/slideshow/video_playback.h"

#include <psapi.h>

#include "package/utf8_text.h"
#include "saver/slideshow/slideshow.h"
#include "saver/slideshow/video_layout.h"
#include "saver/window/media_file.h"

namespace gd {

// The player's callbacks capture `this`, so the object must stay at one address while the player
// lives.
VideoPlayback::VideoPlayback(ShowContext& show, Screens& screens, Events events)
    : show_(show),
      screens_(screens),
      events_(std::move(events)),
      player_({
          .opened = [this](int width, int height, MediaTime) { OnOpened(width, height); },
          .failed = [this] { OnFailed(); },
          .frame = [this](const Bitmap32& frame) { OnFrame(frame); },
          .ended = [this] { OnEnded(); },
      }) {
  // An unset variable or a file that cannot be opened leaves `log_` null, which turns LogStats
  // off.
  const std::wstring log = EnvironmentValue(L"GD_VIDEO_LOG");
  if (!log.empty()) log_ = _wfopen(log.c_str(), L"a");
}

VideoPlayback::~VideoPlayback() {
  Close();
  if (log_) fclose(log_);
}

void VideoPlayback::Start(const std::filesystem::path& file, int code, Bitmap32 base, int screen) {
  // Has to come before the assignments below, because Close deletes the file named by `file_` and
  // resets `base_` and the flags.
  Close();
  file_ = file;
  code_ = code;
  base_ = std::move(base);
  screen_ = screen;
  // Set before Open, so a failure reported during that call would still pass the check in
  // OnFailed.
  active_ = true;
  loops_ = 0;
  // An AVI that only MCI plays draws into a window of its own over the screen's.
  player_.Open(file, !show_.settings.muteVideo, screens_.AtOrMain(screen).window);
}

void VideoPlayback::OnOpened(int width, int height) {
  const ScreenSurface& screen = screens_.AtOrMain(screen_);
  rect_ = VideoPanelRect(code_, screen.Width(), screen.Height(), width, height, show_.RandomSource());
  player_.Place(rect_);
  if (player_.DrawsItself()) {
    // No frames come: the background goes on screen and MCI's window shows over it.
    readyShown_ = true;
    events_.ready(base_);
  }
}

void VideoPlayback::OnFrame(const Bitmap32& frame) {
  if (!readyShown_) {
    Bitmap32 composed = base_;
    composed.CopyRect(rect_.left, rect_.top, frame, frame.Bounds());
    // Set before the event, so a handler that calls Play at once is not turned away.
    readyShown_ = true;
    events_.ready(composed);
    return;
  }
  ScreenSurface& surface = screens_.AtOrMain(screen_);
  surface.picture.CopyRect(rect_.left, rect_.top, frame, frame.Bounds());
  // Covers the frame's own size, not that of `rect_`: a 640 x 360 frame at (100, 50) marks 100,
  // 50, 740, 410.
  const RECT changed{rect_.left, rect_.top, rect_.left + frame.Width(), rect_.top + frame.Height()};
  InvalidateRect(surface.window, &changed, FALSE);
  // Painted now, when its time has come, not when the queue gets round to painting.
  UpdateWindow(surface.window);
}

void VideoPlayback::Play() {
  if (!active_ || !readyShown_) return;
  // Written with loop=0, also when playback resumes after a Pause in the first pass.
  if (loops_ == 0 && !playing_) LogStats();  // where the counts start from
  playing_ = true;
  player_.Play();
}

void VideoPlayback::Pause() {
  if (!playing_) return;
  // Makes WaitingToPlay true again, and Play resumes from here.
  playing_ = false;
  player_.Pause();
}

void VideoPlayback::OnEnded() {
  if (!active_) return;
  ++loops_;
  LogStats();
  // `playing_`, `file_` and `rect_` stay as they are for the next pass, and `ended` is not
  // reported.
  if (show_.package && show_.package->Items().size() == 1) {
    // A single video repeats for ever.
    player_.Rewind();
    player_.Play();
    return;
  }
  // Closed before the event, since the handler may Start the next video and a later Close would
  // end that one.
  Close();
  events_.ended();
}

void VideoPlayback::OnFailed() {
  if (!active_) return;
  Close();
  events_.failed();
}

void VideoPlayback::Close() {
  if (player_.DrawsItself()) {
    // The taskbar may flash up while MCI's video window closes: keep it hidden.
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (taskbar) ShowWindow(taskbar, SW_HIDE);
    player_.Close();
    if (taskbar) ShowWindow(taskbar, SW_SHOWNA);
  }
  player_.Close();
  // Deleted only after the player has closed and let go of it. The empty name left behind makes a
  // repeated Close skip this.
  if (!file_.empty()) DeleteMediaFile(file_);
  file_.clear();
  base_ = Bitmap32();
  active_ = false;
  readyShown_ = false;
  playing_ = false;
}

void VideoPlayback::LogStats() {
  if (!log_) return;
  const PlaybackStats stats = player_.Stats();
  FILETIME created, exited, kernel, user;
  double cpuSeconds = 0;
  if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
    // A FILETIME is two 32-bit halves counting 100 ns units, so 25,000,000 ticks divided by 1e7
    // give 2.5 seconds. The sum covers all threads and can grow faster than wall time.
    const auto ticks = [](const FILETIME& t) { return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    cpuSeconds = static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
  }
  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  // `wall_s` is the raw performance counter in seconds, so only the difference between two lines
  // is meaningful.
  fprintf(log_,
          "loop=%d wall_s=%.3f shown=%lld dropped=%lld conversion_ms=%.1f drawing_ms=%.1f offset_mean_ms=%.1f "
          "offset_max_ms=%.1f cpu_s=%.2f working_set_kb=%llu\n",
          loops_, static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart),
          static_cast<long long>(stats.shown), static_cast<long long>(stats.dropped), stats.conversionMs,
          stats.drawingMs, stats.offsetMeanMs, stats.offsetMaxMs, cpuSeconds,
          static_cast<unsigned long long>(memory.WorkingSetSize / 1024));
  fflush(log_);
}

}  // namespace gd
