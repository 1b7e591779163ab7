// The playback engine with a decoder and a sound device of the test's own. The
// test moves the clock (the sound heard, or the wall clock), so what the engine
// does follows from the clock alone, whatever the machine's speed.
#include "media/playback_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace gd {
namespace {

constexpr MediaTime kSecond = kMediaTicksPerSecond;
constexpr MediaTime kFrame = kSecond / 30;
constexpr int kRate = 10000;  // samples of sound per second, mono
constexpr MediaTime kChunk = kSecond / 10;

struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  int changes = 0;

  // Frames at 30 per second, frame i's picture one pixel of value i.
  int frameCount = 30;
  int chunkCount = 10;  // of sound, chunkLength each
  MediaTime chunkLength = kChunk;
  bool withSound = true;
  bool openFails = false;
  bool noFrames = false;
  bool emptySound = false;  // pieces of sound that hold nothing, for ever
  std::atomic<int> converted{0};
  std::atomic<int> skipped{0};
  std::atomic<int> rewinds{0};

  // The device: what the test says has been heard; the wall clock.
  std::atomic<MediaTime> heard{0};
  std::atomic<MediaTime> wall{0};
  std::atomic<int> wallAsked{0};
  std::atomic<int> heardAsked{0};
  std::atomic<bool> devicePaused{false};
  std::atomic<int> written{0};  // blocks written to the device
  std::atomic<MediaTime> shortestBlock{kSecond};
};

class FakeSource final : public MediaSource {
 public:
  explicit FakeSource(Shared& s) : s_(s) {}
  MediaInfo Info() const override {
    MediaInfo info;
    info.hasVideo = true;
    info.width = 64;
    info.height = 48;
    info.duration = s_.frameCount * kFrame;
    if (s_.withSound) info.audio = AudioFormat{1, kRate};
    return info;
  }
  Read ReadVideo(MediaTime notBefore, int width, int height, VideoFrame& out) override {
    if (s_.noFrames || frame_ >= s_.frameCount) return Read::kEnd;
    const int index = frame_++;
    out.time = index * kFrame;
    if (out.time < notBefore) {
      ++s_.skipped;
      return Read::kSkipped;
    }
    out.picture.SetSize(width, height, static_cast<Pixel32>(index));
    ++s_.converted;
    return Read::kOk;
  }
  Read ReadAudio(AudioChunk& out) override {
    if (s_.emptySound) return Read::kOk;
    if (chunk_ >= s_.chunkCount) return Read::kEnd;
    out.time = chunk_++ * s_.chunkLength;
    out.pcm.assign(static_cast<size_t>(s_.chunkLength * kRate / kSecond * 2), 0);
    return Read::kOk;
  }
  bool Rewind() override {
    frame_ = 0;
    chunk_ = 0;
    ++s_.rewinds;
    return true;
  }

 private:
  Shared& s_;
  int frame_ = 0;
  int chunk_ = 0;
};

class FakeOutput final : public AudioOutput {
 public:
  explicit FakeOutput(Shared& s) : s_(s) {}
  bool Open(const AudioFormat& format) override { return format.channels == 1 && format.sampleRate == kRate; }
  void Write(std::vector<uint8_t> pcm) override {
    const MediaTime length = static_cast<MediaTime>(pcm.size() / 2) * kSecond / kRate;
    written_ += length;
    ++s_.written;
    s_.shortestBlock = std::min<MediaTime>(s_.shortestBlock, length);
  }
  MediaTime Heard() override {
    ++s_.heardAsked;
    return std::min<MediaTime>(s_.heard - base_, written_);
  }
  MediaTime Queued() override { return written_ - std::min<MediaTime>(s_.heard - base_, written_); }
  void Pause() override { s_.devicePaused = true; }
  void Resume() override { s_.devicePaused = false; }
  void Reset() override {
    base_ = s_.heard;
    written_ = 0;
  }

 private:
  Shared& s_;
  MediaTime written_ = 0;
  MediaTime base_ = 0;
};

class Engine {
 public:
  explicit Engine(Shared& s) : s_(s) {
    PlaybackEngine::Hooks hooks;
    hooks.open = [&s]() -> std::unique_ptr<MediaSource> {
      if (s.openFails) return nullptr;
      return std::make_unique<FakeSource>(s);
    };
    hooks.makeOutput = [&s] { return std::make_unique<FakeOutput>(s); };
    hooks.changed = [&s] {
      std::lock_guard lock(s.mutex);
      ++s.changes;
      s.changed.notify_all();
    };
    hooks.wall = [&s] {
      ++s.wallAsked;
      return s.wall.load();
    };
    engine_ = std::make_unique<PlaybackEngine>(std::move(hooks));
  }
  PlaybackEngine* operator->() { return engine_.get(); }
  void Reset() { engine_.reset(); }

  // Waits until `done` holds, looking again at every change the engine reports
  // (and every few milliseconds); false when it never holds.
  template <typename Done>
  bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::unique_lock lock(s_.mutex);
    for (;;) {
      lock.unlock();
      if (done()) return true;
      lock.lock();
      if (std::chrono::steady_clock::now() > deadline) return false;
      s_.changed.wait_for(lock, std::chrono::milliseconds(5));
    }
  }

  // Waits for the next event, taking it.
  std::optional<PlaybackEngine::Event> NextEvent() {
    std::optional<PlaybackEngine::Event> got;
    WaitFor([&] {
      if (pending_.empty()) {
        for (PlaybackEngine::Event e : engine_->TakeEvents()) pending_.push_back(e);
      }
      if (pending_.empty()) return false;
      got = pending_.front();
      pending_.erase(pending_.begin());
      return true;
    });
    return got;
  }

  // Waits for a frame and gives its number.
  std::optional<int> NextFrame() {
    Bitmap32 picture;
    if (!WaitFor([&] { return engine_->TakeFrame(picture); })) return std::nullopt;
    return static_cast<int>(picture.At(0, 0));
  }

  // Opens, sizes and takes the first frame.
  void OpenAndPrime() {
    ASSERT_EQ(NextEvent(), PlaybackEngine::Event::kOpened);
    engine_->SetOutputSize(4, 3);
    ASSERT_EQ(NextFrame(), 0);
  }

 private:
  Shared& s_;
  std::unique_ptr<PlaybackEngine> engine_;
  std::vector<PlaybackEngine::Event> pending_;
};

TEST(PlaybackEngine, OpensAndShowsTheFirstFrameBeforePlaying) {
  Shared s;
  Engine e(s);
  ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kOpened);
  const std::optional<MediaInfo> info = e->Info();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 64);
  EXPECT_EQ(info->duration, 30 * kFrame);
  e->SetOutputSize(8, 6);
  Bitmap32 first;
  ASSERT_TRUE(e.WaitFor([&] { return e->TakeFrame(first); }));
  EXPECT_EQ(first.Width(), 8);
  EXPECT_EQ(first.Height(), 6);
  EXPECT_EQ(first.At(0, 0), 0u);
  // The sound waits on a paused device.
  EXPECT_TRUE(e.WaitFor([&] { return s.written >= 5; }));
  EXPECT_TRUE(s.devicePaused);
}

TEST(PlaybackEngine, FramesFollowTheSoundAsItIsHeardAndTheEndIsReportedOnce) {
  Shared s;
  Engine e(s);
  e.OpenAndPrime();
  e->Play();
  ASSERT_TRUE(e.WaitFor([&] { return !s.devicePaused; }));
  for (int i = 1; i < s.frameCount; ++i) {
    s.heard = i * kFrame;
    ASSERT_EQ(e.NextFrame(), i);
  }
  // The last frame is out but the sound still plays.
  s.heard = kSecond;
  ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kEnded);
  const PlaybackStats stats = e->Stats();
  EXPECT_EQ(stats.shown, s.frameCount);
  EXPECT_EQ(stats.dropped, 0);
  EXPECT_EQ(s.skipped, 0);
  EXPECT_TRUE(e->TakeEvents().empty());
}

TEST(PlaybackEngine, ReadsOnlyAFewFramesAheadAndDropsThoseTooLate) {
  Shared s;
  Engine e(s);
  e.OpenAndPrime();
  e->Play();
  // The clock stands at 0: the queue fills and the engine waits.
  ASSERT_TRUE(e.WaitFor([&] { return s.converted == 1 + static_cast<int>(PlaybackEngine::kQueuedFrames); }));
  const int asked = s.heardAsked;
  ASSERT_TRUE(e.WaitFor([&] { return s.heardAsked > asked + 20; }));
  EXPECT_EQ(s.converted, 1 + static_cast<int>(PlaybackEngine::kQueuedFrames));
  // Half a second later at once: the queued frames are too late but the last of
  // them that is due; later ones too late are not even converted.
  s.heard = kSecond / 2;
  int last = 0;
  ASSERT_TRUE(e.WaitFor([&] {
    if (const std::optional<int> f = e.NextFrame()) last = *f;
    return last == 15;
  }));
  EXPECT_GT(e->Stats().dropped, 0);
  EXPECT_GT(s.skipped, 0);
  EXPECT_LT(s.converted, 15);
}

TEST(PlaybackEngine, RewindStartsAgainFromTheFirstFrame) {
  Shared s;
  s.frameCount = 3;
  s.chunkCount = 1;
  Engine e(s);
  e.OpenAndPrime();
  e->Play();
  s.heard = kFrame;
  ASSERT_EQ(e.NextFrame(), 1);
  s.heard = 2 * kFrame;
  ASSERT_EQ(e.NextFrame(), 2);
  s.heard = kChunk;
  ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kEnded);
  e->Rewind();
  ASSERT_EQ(e.NextFrame(), 0);
  EXPECT_EQ(s.rewinds, 1);
  s.heard = kChunk + kFrame;
  ASSERT_EQ(e.NextFrame(), 1);
  s.heard = kChunk + 2 * kFrame;
  ASSERT_EQ(e.NextFrame(), 2);
  s.heard = 2 * kChunk;
  ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kEnded);
}

TEST(PlaybackEngine, WithoutSoundTheWallClockShowsTheFrames) {
  Shared s;
  s.withSound = false;
  s.frameCount = 6;
  Engine e(s);
  e.OpenAndPrime();
  e->Play();
  // The clock starts from the wall clock as it stands when playing begins.
  ASSERT_TRUE(e.WaitFor([&] { return s.wallAsked > 0; }));
  s.wall = kFrame;
  ASSERT_EQ(e.NextFrame(), 1);
  s.wall = 2 * kFrame;
  ASSERT_EQ(e.NextFrame(), 2);
  s.wall = 10 * kFrame;
  int last = 0;
  ASSERT_TRUE(e.WaitFor([&] {
    if (const std::optional<int> f = e.NextFrame()) last = *f;
    return last == 5;
  }));
  ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kEnded);
}

TEST(PlaybackEngine, SoundThatNeverHoldsAnythingLeavesThePictureToTheWallClock) {
  Shared s;
  s.emptySound = true;
  s.frameCount = 4;
  Engine e(s);
  e.OpenAndPrime();
  e->Play();
  ASSERT_TRUE(e.WaitFor([&] { return s.wallAsked > 0; }));
  s.wall = kFrame;
  ASSERT_EQ(e.NextFrame(), 1);
  s.wall = 10 * kFrame;
  ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kEnded);
  EXPECT_EQ(s.written, 0);
}

TEST(PlaybackEngine, SoundGoesToTheDeviceInBlocksOfATenthOfASecond) {
  Shared s;
  s.chunkCount = 25;  // half a second in pieces of 20 ms
  s.chunkLength = kSecond / 50;
  s.frameCount = 3;
  Engine e(s);
  e.OpenAndPrime();
  ASSERT_TRUE(e.WaitFor([&] { return s.written >= 5; }));
  EXPECT_EQ(s.written, 5);
  EXPECT_EQ(s.shortestBlock, kSecond / 10);
}

TEST(PlaybackEngine, PausePausesTheSoundAndPlayGoesOn) {
  Shared s;
  Engine e(s);
  e.OpenAndPrime();
  e->Play();
  ASSERT_TRUE(e.WaitFor([&] { return !s.devicePaused; }));
  s.heard = kFrame;
  ASSERT_EQ(e.NextFrame(), 1);
  e->Pause();
  ASSERT_TRUE(e.WaitFor([&] { return s.devicePaused.load(); }));
  e->Play();
  ASSERT_TRUE(e.WaitFor([&] { return !s.devicePaused; }));
  s.heard = 2 * kFrame;
  ASSERT_EQ(e.NextFrame(), 2);
}

TEST(PlaybackEngine, AFileThatCannotBeOpenedOrHasNoFrameFails) {
  {
    Shared s;
    s.openFails = true;
    Engine e(s);
    EXPECT_EQ(e.NextEvent(), PlaybackEngine::Event::kFailed);
    EXPECT_FALSE(e->Info());
  }
  {
    Shared s;
    s.noFrames = true;
    Engine e(s);
    EXPECT_EQ(e.NextEvent(), PlaybackEngine::Event::kOpened);
    e->SetOutputSize(4, 4);
    EXPECT_EQ(e.NextEvent(), PlaybackEngine::Event::kFailed);
  }
}

TEST(PlaybackEngine, StopsWhereverItIs) {
  for (int step = 0; step < 4; ++step) {
    Shared s;
    Engine e(s);
    if (step >= 1) {
      ASSERT_EQ(e.NextEvent(), PlaybackEngine::Event::kOpened);
    }
    if (step >= 2) {
      e->SetOutputSize(4, 4);
      ASSERT_EQ(e.NextFrame(), 0);
    }
    if (step >= 3) {
      e->Play();
      s.heard = 5 * kFrame;
      ASSERT_TRUE(e.NextFrame());
    }
    e.Reset();  // joins the worker
  }
}

}  // namespace
}  // namespace gd
