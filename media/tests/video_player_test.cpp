// Videos and sounds through Media Foundation with real files (made by ffmpeg at
// build time): what a player reports, the frames' colours in order, the MCI
// fallback for an AVI codec, files that only claim to be videos, and the
// standing picture of a clip.
#include "media/video_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/media_player.h"
#include "media/mf_source.h"
#include "media/video_still.h"
#include "media/video_still_grab.h"

namespace gd {
namespace {

std::wstring Fixture(const char* name) {
  const std::string path = std::string(GD_FIXTURES) + "/" + name;
  return std::wstring(path.begin(), path.end());
}

// Runs the thread's messages until `done` holds; false when it never does
// (a bound for a broken player, far beyond any clip's length).
template <typename Done>
bool PumpUntil(Done done, DWORD milliseconds = 60000) {
  const DWORD end = GetTickCount() + milliseconds;
  while (!done()) {
    if (static_cast<LONG>(end - GetTickCount()) <= 0) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  return true;
}

// The name of a frame's colour at its centre, empty when it is none of the three.
std::string ColourOf(const Bitmap32& frame) {
  const Pixel32 p = frame.At(frame.Width() / 2, frame.Height() / 2);
  const auto within = [p](int r, int g, int b) {
    return std::abs(PixelRed(p) - r) < 60 && std::abs(PixelGreen(p) - g) < 60 && std::abs(PixelBlue(p) - b) < 60;
  };
  if (within(255, 0, 0)) return "red";
  if (within(0, 255, 0)) return "lime";
  if (within(0, 0, 255)) return "blue";
  if (within(255, 255, 255)) return "white";
  if (within(0, 0, 0)) return "black";
  return "";
}

// A hidden window for the fallback's child window.
class HostWindow {
 public:
  HostWindow() {
    handle_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  }
  ~HostWindow() { DestroyWindow(handle_); }
  HWND Handle() const { return handle_; }

 private:
  HWND handle_;
};

struct Watched {
  int opened = 0, failed = 0, ended = 0;
  int width = 0, height = 0;
  MediaTime duration = 0;
  std::vector<std::string> colours;  // one entry per run of equal colours
  int frames = 0;
  Size frameSize{};
};

VideoPlayer::Handlers Watch(Watched& w, VideoPlayer*& player, Rect place) {
  return {
      .opened =
          [&w, &player, place](int width, int height, MediaTime duration) {
            ++w.opened;
            w.width = width;
            w.height = height;
            w.duration = duration;
            player->Place(place);
          },
      .failed = [&w] { ++w.failed; },
      .frame =
          [&w](const Bitmap32& frame) {
            ++w.frames;
            w.frameSize = {frame.Width(), frame.Height()};
            const std::string colour = ColourOf(frame);
            if (w.colours.empty() || w.colours.back() != colour) w.colours.push_back(colour);
          },
      .ended = [&w] { ++w.ended; },
  };
}

TEST(VideoPlayer, EachContainerShowsItsColoursInOrderAndEndsOnce) {
  HostWindow host;
  for (const char* name : {"colours.mp4", "colours.mov", "colours.mkv", "colours.wmv"}) {
    for (bool sound : {true, false}) {
      SCOPED_TRACE(std::string(name) + (sound ? " with sound" : " muted"));
      Watched w;
      VideoPlayer* self = nullptr;
      VideoPlayer player(Watch(w, self, Rect{0, 0, 160, 120}));
      self = &player;
      player.Open(Fixture(name), sound, host.Handle());
      ASSERT_TRUE(PumpUntil([&] { return w.frames > 0 || w.failed > 0; }));
      EXPECT_EQ(w.failed, 0);
      EXPECT_EQ(w.opened, 1);
      EXPECT_EQ(w.width, 320);
      EXPECT_EQ(w.height, 240);
      EXPECT_NEAR(static_cast<double>(w.duration) / kMediaTicksPerSecond, 3.0, 0.1);
      EXPECT_FALSE(player.DrawsItself());
      // The first frame comes before playing, at the placed size.
      EXPECT_EQ(w.frames, 1);
      EXPECT_EQ(w.frameSize.width, 160);
      EXPECT_EQ(w.frameSize.height, 120);
      player.Play();
      ASSERT_TRUE(PumpUntil([&] { return w.ended > 0; }));
      EXPECT_EQ(w.colours, (std::vector<std::string>{"red", "lime", "blue"}));
      const PlaybackStats stats = player.Stats();
      EXPECT_EQ(stats.shown, w.frames);
      EXPECT_LE(stats.shown + stats.dropped, 92);
      player.Close();
      EXPECT_EQ(w.ended, 1);
    }
  }
}

TEST(VideoPlayer, ASingleVideoGoesRoundAgainAfterRewind) {
  HostWindow host;
  Watched w;
  VideoPlayer* self = nullptr;
  VideoPlayer player(Watch(w, self, Rect{0, 0, 32, 24}));
  self = &player;
  player.Open(Fixture("colours.mp4"), false, host.Handle());
  player.Play();
  ASSERT_TRUE(PumpUntil([&] { return w.ended == 1 || w.failed > 0; }));
  player.Rewind();
  ASSERT_TRUE(PumpUntil([&] { return w.ended == 2 || w.failed > 0; }));
  EXPECT_EQ(w.colours, (std::vector<std::string>{"red", "lime", "blue", "red", "lime", "blue"}));
}

TEST(VideoPlayer, AnAviCodecOnlyMciHasFallsBackToMciWhichDrawsItself) {
  HostWindow host;
  Watched w;
  VideoPlayer* self = nullptr;
  VideoPlayer player(Watch(w, self, Rect{10, 10, 331, 251}));
  self = &player;
  player.Open(Fixture("cinepak.avi"), true, host.Handle());
  ASSERT_TRUE(PumpUntil([&] { return w.opened > 0 || w.failed > 0; }));
  ASSERT_EQ(w.opened, 1);
  EXPECT_TRUE(player.DrawsItself());
  EXPECT_EQ(w.width, 320);
  EXPECT_EQ(w.height, 240);
  HWND panel = FindWindowExW(host.Handle(), nullptr, L"GlimmerdeckVideoPanel", nullptr);
  ASSERT_NE(panel, nullptr);
  RECT placed{};
  GetWindowRect(panel, &placed);
  MapWindowPoints(nullptr, host.Handle(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, 10);
  EXPECT_EQ(placed.right - placed.left, 321);
  player.Play();
  ASSERT_TRUE(PumpUntil([&] { return w.ended > 0; }));
  EXPECT_EQ(w.frames, 0);
  player.Close();
  EXPECT_FALSE(IsWindowVisible(panel));
}

TEST(VideoPlayer, FilesThatAreNoVideosFailOnceOrEndAndNeverHang) {
  HostWindow host;
  const struct {
    const char* name;
    bool mayPlay;  // decodable in part (a damaged end) or odd but whole
  } cases[] = {{"empty.mp4", false},    {"text.mp4", false}, {"picture.mp4", false},
               {"truncated.mp4", true}, {"tiny.mp4", true},  {"claimed.mp4", true}, {"no such file.mp4", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Watched w;
    VideoPlayer* self = nullptr;
    VideoPlayer player(Watch(w, self, Rect{0, 0, 64, 48}));
    self = &player;
    player.Open(Fixture(c.name), true, host.Handle());
    ASSERT_TRUE(PumpUntil([&] { return w.frames > 0 || w.failed > 0; }));
    if (w.failed > 0) {
      EXPECT_EQ(w.failed, 1);
      EXPECT_EQ(w.frames, 0);
      continue;
    }
    EXPECT_TRUE(c.mayPlay);
    EXPECT_GT(w.width, 0);
    EXPECT_LE(int64_t{w.width} * w.height, kMaxVideoPixels);
    player.Play();
    ASSERT_TRUE(PumpUntil([&] { return w.ended > 0 || w.failed > 0; }));
  }
}

TEST(VideoStillGrab, AClipsPictureAndItsSizeAndLength) {
  const std::optional<VideoStill> still = GrabVideoStill(Fixture("colours.mp4"), 72, 54);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->width, 320);
  EXPECT_EQ(still->height, 240);
  EXPECT_EQ(VideoLengthText(still->duration), "0:03");
  EXPECT_EQ(still->picture.Width(), 72);
  EXPECT_EQ(still->picture.Height(), 54);
  EXPECT_EQ(ColourOf(still->picture), "red");  // a tenth into red, lime and blue seconds
}

TEST(VideoStillGrab, AFadeFromBlackShowsItsPictureNotTheBlack) {
  const std::optional<VideoStill> still = GrabVideoStill(Fixture("fade.mp4"), 100, 100);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->picture.Width(), 100);
  EXPECT_EQ(still->picture.Height(), 75);
  EXPECT_EQ(ColourOf(still->picture), "white");
}

TEST(VideoStillGrab, NothingForWhatMediaFoundationCannotDecode) {
  // As the builder asks: within a bound, since on a loaded machine the
  // platform's decoder has been seen never to return on one of these.
  constexpr std::chrono::seconds kBound(60);
  for (const char* name : {"cinepak.avi", "empty.mp4", "text.mp4", "picture.mp4", "no such file.mp4"}) {
    EXPECT_FALSE(GrabVideoStillWithin(Fixture(name), 72, 54, kBound)) << name;
  }
  // Odd files give their picture or nothing, and return.
  for (const char* name : {"truncated.mp4", "tiny.mp4", "claimed.mp4"}) {
    if (const auto still = GrabVideoStillWithin(Fixture(name), 72, 54, kBound)) {
      EXPECT_FALSE(still->picture.Empty()) << name;
    }
  }
}

TEST(MediaPlayerSound, EveryKindOfSoundPlaysToItsEndAndReportsItOnce) {
  // An entering sound's extension is cut to four letters in the package: a FLAC
  // file comes back as ".FLA" and still plays by its content.
  const std::filesystem::path cut = std::filesystem::temp_directory_path() / "gd-entering.FLA";
  std::filesystem::copy_file(std::string(GD_FIXTURES) + "/tone.flac", cut,
                             std::filesystem::copy_options::overwrite_existing);
  const std::wstring cutName = cut.wstring();
  for (const std::wstring& path : {Fixture("tone.m4a"), Fixture("tone.flac"), Fixture("tone.mp3"),
                                   Fixture("tone.wma"), Fixture("colours.mp4"), cutName}) {
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    MediaPlayer player;
    int completions = 0;
    player.SetCompletionHandler([&](MediaPlayer& p, bool success) {
      p.SetNotify(false);
      EXPECT_TRUE(success);
      ++completions;
    });
    player.SetFileName(path);
    player.Open();
    player.SetNotify(true);
    player.Play();
    ASSERT_TRUE(PumpUntil([&] { return completions > 0; }));
    player.Close();
    EXPECT_EQ(completions, 1);
  }
  std::filesystem::remove(cut);
}

}  // namespace
}  // namespace gd
