#include "media/playback_engine.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace gd {

namespace {

// A frame is too late to be worth converting once the clock has passed it by
// this much; but one frame at least is shown every kLongestGap, however far the
// decoder falls behind.
constexpr MediaTime kLateBy = kMediaTicksPerSecond / 15;
constexpr MediaTime kLongestGap = kMediaTicksPerSecond / 4;
// The worker looks at the sound's position at least this often while playing.
constexpr MediaTime kPollInterval = 10 * kMediaTicksPerMs;
constexpr size_t kSparePictures = 4;
constexpr MediaTime kOverrun = 2 * kMediaTicksPerSecond;
constexpr MediaTime kSoundBlock = kMediaTicksPerSecond / 10;
// Pieces of sound in a row that hold nothing before the sound counts as ended.
constexpr int kMostEmptyChunks = 64;
constexpr auto kStopWait = std::chrono::seconds(3);

}  // namespace

struct PlaybackEngine::State {
  explicit State(Hooks h) : hooks(std::move(h)) {}

  Hooks hooks;
  std::mutex mutex;
  std::condition_variable wake;      // commands for the worker
  std::condition_variable finished;  // the worker has ended
  bool stop = false;
  bool done = false;

  // Commands, set by the owner.
  int outputWidth = 0;
  int outputHeight = 0;
  bool playing = false;
  int rewinds = 0;

  // Answers, set by the worker.
  std::deque<Event> events;
  std::optional<MediaInfo> info;
  std::optional<VideoFrame> due;
  std::vector<Bitmap32> spares;
  PlaybackStats stats;
  double offsetSumMs = 0;
  int64_t handedOver = 0;

  void Tell(Event e) {
    {
      std::lock_guard lock(mutex);
      events.push_back(e);
    }
    if (hooks.changed) hooks.changed();
  }

  Bitmap32 Spare() {
    std::lock_guard lock(mutex);
    if (spares.empty()) return Bitmap32();
    Bitmap32 picture = std::move(spares.back());
    spares.pop_back();
    return picture;
  }

  // Under the lock.
  void Recycle(Bitmap32 picture) {
    if (!picture.Empty() && spares.size() < kSparePictures) spares.push_back(std::move(picture));
  }
};

namespace {

// The worker's side: everything here runs on the worker thread.
class Worker {
 public:
  using State = PlaybackEngine::State;
  using Event = PlaybackEngine::Event;

  Worker(State& state, std::unique_ptr<MediaSource> source, std::unique_ptr<AudioOutput> output)
      : s_(state), source_(std::move(source)), output_(std::move(output)), info_(source_->Info()) {
    if (info_.audio) {
      soundBlockBytes_ = static_cast<size_t>(info_.audio->channels) * 2 * static_cast<size_t>(info_.audio->sampleRate) *
                         static_cast<size_t>(kSoundBlock / kMediaTicksPerMs) / 1000;
    }
  }

  void Run() {
    if (info_.hasVideo && !WaitForOutputSize()) return;
    if (!Prime()) {
      s_.Tell(Event::kFailed);
      WaitForStop();
      return;
    }
    Loop();
  }

 private:
  MediaTime Wall() const { return s_.hooks.wall(); }

  bool WaitForOutputSize() {
    std::unique_lock lock(s_.mutex);
    s_.wake.wait(lock, [this] { return s_.stop || (s_.outputWidth > 0 && s_.outputHeight > 0); });
    width_ = s_.outputWidth;
    height_ = s_.outputHeight;
    return !s_.stop;
  }

  void WaitForStop() {
    std::unique_lock lock(s_.mutex);
    s_.wake.wait(lock, [this] { return s_.stop; });
  }

  // The first frame, handed over at once, and the sound ahead of it, written to
  // a paused output: everything waits for Play. False when a video yields no frame.
  bool Prime() {
    queue_.clear();
    videoEnded_ = !info_.hasVideo;
    audioEnded_ = !output_;
    audioStart_.reset();
    emptyChunks_ = 0;
    pending_.clear();
    clockStarted_ = false;
    ended_ = false;
    if (output_) {
      output_->Reset();
      output_->Pause();
    }
    if (info_.hasVideo) {
      VideoFrame first;
      first.picture = s_.Spare();
      if (source_->ReadVideo(std::numeric_limits<MediaTime>::min(), width_, height_, first) != MediaSource::Read::kOk)
        return false;
      firstFrameTime_ = first.time;
      handedOverAt_ = first.time;
      const MediaTime shownAt = first.time;
      HandOver(std::move(first), shownAt);
    }
    while (FeedSound()) {
    }
    return true;
  }

  void Loop() {
    for (;;) {
      bool playing;
      {
        std::lock_guard lock(s_.mutex);
        if (s_.stop) return;
        playing = s_.playing;
        if (s_.rewinds != rewindsSeen_) {
          rewindsSeen_ = s_.rewinds;
          rewind_ = true;
        }
      }
      if (rewind_) {
        rewind_ = false;
        if (!source_->Rewind() || !Prime()) {
          ended_ = true;  // it cannot go round again: it stays at its end
          s_.Tell(Event::kEnded);
        }
        continue;
      }
      if (ended_ || !playing) {
        if (clock_.Running()) {
          clock_.Pause(Wall());
          if (output_) output_->Pause();
        }
        Wait(playing, std::nullopt);
        continue;
      }
      if (!clockStarted_) {
        clockStarted_ = true;
        const MediaTime start = audioStart_ ? *audioStart_ : info_.hasVideo ? firstFrameTime_ : 0;
        clock_.Start(start, Wall(), audioStart_);
        if (output_) output_->Resume();
      } else if (!clock_.Running()) {
        clock_.Resume(Wall());
        if (output_) output_->Resume();
      }
      const MediaTime now = Now();
      Present(now);
      if (FeedSound()) continue;
      if (DecodeFrame(now)) continue;
      if (Finished(now)) {
        ended_ = true;
        s_.Tell(Event::kEnded);
        continue;
      }
      Wait(playing, queue_.empty() ? kPollInterval : std::clamp(queue_.front().time - now, kMediaTicksPerMs, kPollInterval));
    }
  }

  MediaTime Now() {
    const bool soundGoing = output_ && audioStart_ && !(audioEnded_ && output_->Queued() <= 0);
    if (!soundGoing) return clock_.Now(Wall(), std::nullopt, false);
    return clock_.Now(Wall(), output_->Heard(), output_->Queued() > 0);
  }

  // Waits for a command that changes what the loop saw (`playing`), or for
  // `timeout` of media time when given.
  void Wait(bool playing, std::optional<MediaTime> timeout) {
    std::unique_lock lock(s_.mutex);
    const auto woken = [this, playing] { return s_.stop || s_.rewinds != rewindsSeen_ || s_.playing != playing; };
    if (timeout) {
      s_.wake.wait_for(lock, std::chrono::microseconds(*timeout / 10), woken);
    } else {
      s_.wake.wait(lock, woken);
    }
  }

  void Present(MediaTime now) {
    while (!queue_.empty() && queue_.front().time <= now) {
      if (queue_.size() > 1 && queue_[1].time <= now) {
        // A later frame is due already: this one is too late.
        Drop(std::move(queue_.front().picture));
        queue_.pop_front();
        continue;
      }
      VideoFrame frame = std::move(queue_.front());
      queue_.pop_front();
      handedOverAt_ = now;
      HandOver(std::move(frame), now);
      break;
    }
  }

  void HandOver(VideoFrame frame, MediaTime now) {
    {
      std::lock_guard lock(s_.mutex);
      if (s_.due) {
        ++s_.stats.dropped;  // the owner did not take the one before in time
        s_.Recycle(std::move(s_.due->picture));
      }
      const double offsetMs = static_cast<double>(now - frame.time) / kMediaTicksPerMs;
      ++s_.handedOver;
      s_.offsetSumMs += std::abs(offsetMs);
      s_.stats.offsetMaxMs = std::max(s_.stats.offsetMaxMs, std::abs(offsetMs));
      s_.stats.offsetMeanMs = s_.offsetSumMs / static_cast<double>(s_.handedOver);
      s_.stats.conversionMs = source_->ConversionMs();
      s_.due = std::move(frame);
    }
    if (s_.hooks.changed) s_.hooks.changed();
  }

  void Drop(Bitmap32 picture) {
    std::lock_guard lock(s_.mutex);
    ++s_.stats.dropped;
    s_.Recycle(std::move(picture));
  }

  // Reads sound when the output wants more, and writes it in blocks of at least
  // kSoundBlock (decoders give a few milliseconds at a time, and every block
  // costs the device); true when it read.
  bool FeedSound() {
    if (!output_ || audioEnded_ || output_->Queued() >= PlaybackEngine::kSoundAhead) return false;
    AudioChunk chunk;
    const MediaSource::Read r = source_->ReadAudio(chunk);
    if (r == MediaSource::Read::kOk && !chunk.pcm.empty()) {
      if (!audioStart_) audioStart_ = chunk.time;
      pending_.insert(pending_.end(), chunk.pcm.begin(), chunk.pcm.end());
      emptyChunks_ = 0;
    } else if ((r != MediaSource::Read::kOk && r != MediaSource::Read::kSkipped) || ++emptyChunks_ > kMostEmptyChunks) {
      audioEnded_ = true;  // the end, or a stream that gives nothing to hear
    }
    if (!pending_.empty() && (audioEnded_ || pending_.size() >= soundBlockBytes_)) {
      output_->Write(std::move(pending_));
      pending_.clear();
    }
    return true;
  }

  // Decodes one frame when the queue has room; true when it read.
  bool DecodeFrame(MediaTime now) {
    if (videoEnded_ || queue_.size() >= PlaybackEngine::kQueuedFrames) return false;
    const MediaTime notBefore =
        now - handedOverAt_ > kLongestGap ? std::numeric_limits<MediaTime>::min() : now - kLateBy;
    VideoFrame frame;
    frame.picture = s_.Spare();
    const MediaSource::Read r = source_->ReadVideo(notBefore, width_, height_, frame);
    if (r == MediaSource::Read::kOk) {
      queue_.push_back(std::move(frame));
      return true;
    }
    if (r == MediaSource::Read::kSkipped) {
      Drop(std::move(frame.picture));
      return true;
    }
    videoEnded_ = true;
    std::lock_guard lock(s_.mutex);
    s_.Recycle(std::move(frame.picture));
    return true;
  }

  bool Finished(MediaTime now) {
    // Time stamps that run far past the file's length (a damaged file) end it too.
    if (info_.duration > 0 && now > info_.duration + kOverrun) return true;
    const bool pictureDone = videoEnded_ && queue_.empty();
    const bool soundDone = !output_ || (audioEnded_ && output_->Queued() <= 0);
    return pictureDone && soundDone;
  }

  State& s_;
  std::unique_ptr<MediaSource> source_;
  std::unique_ptr<AudioOutput> output_;
  MediaInfo info_;
  int width_ = 0;
  int height_ = 0;
  std::deque<VideoFrame> queue_;
  PlaybackClock clock_;
  bool clockStarted_ = false;
  bool videoEnded_ = false;
  bool audioEnded_ = false;
  bool ended_ = false;
  bool rewind_ = false;
  int rewindsSeen_ = 0;
  std::optional<MediaTime> audioStart_;
  int emptyChunks_ = 0;
  std::vector<uint8_t> pending_;  // sound read and not yet written
  size_t soundBlockBytes_ = 0;
  MediaTime firstFrameTime_ = 0;
  MediaTime handedOverAt_ = 0;  // the clock when the last frame was handed over
};

}  // namespace

PlaybackEngine::PlaybackEngine(Hooks hooks) : state_(std::make_shared<State>(std::move(hooks))) {
  worker_ = std::thread([state = state_] { Run(state); });
}

PlaybackEngine::~PlaybackEngine() {
  std::unique_lock lock(state_->mutex);
  state_->stop = true;
  state_->wake.notify_all();
  if (state_->finished.wait_for(lock, kStopWait, [this] { return state_->done; })) {
    lock.unlock();
    worker_.join();
  } else {
    // Stuck inside the platform's decoder: it keeps its own share of the state.
    lock.unlock();
    worker_.detach();
  }
}

void PlaybackEngine::Run(std::shared_ptr<State> state) {
  if (state->hooks.threadStarted) state->hooks.threadStarted();
  {
    std::unique_ptr<MediaSource> source;
    std::unique_ptr<AudioOutput> output;
    try {
      source = state->hooks.open ? state->hooks.open() : nullptr;
      if (source) {
        const MediaInfo info = source->Info();
        if (info.audio && state->hooks.makeOutput) {
          output = state->hooks.makeOutput();
          if (output && !output->Open(*info.audio)) output.reset();
        }
        // Sound alone needs somewhere to be heard.
        if (!info.hasVideo && !output) source.reset();
      }
    } catch (...) {
      source.reset();
    }
    if (!source) {
      state->Tell(Event::kFailed);
    } else {
      {
        std::lock_guard lock(state->mutex);
        state->info = source->Info();
      }
      state->Tell(Event::kOpened);
      try {
        Worker(*state, std::move(source), std::move(output)).Run();
      } catch (...) {
        // A decoder that throws ends the playback like its end.
        state->Tell(Event::kEnded);
      }
    }
    std::unique_lock lock(state->mutex);
    state->wake.wait(lock, [&state] { return state->stop; });
  }
  if (state->hooks.threadEnding) state->hooks.threadEnding();
  std::lock_guard lock(state->mutex);
  state->done = true;
  state->finished.notify_all();
}

std::vector<PlaybackEngine::Event> PlaybackEngine::TakeEvents() {
  std::lock_guard lock(state_->mutex);
  std::vector<Event> events(state_->events.begin(), state_->events.end());
  state_->events.clear();
  return events;
}

std::optional<MediaInfo> PlaybackEngine::Info() {
  std::lock_guard lock(state_->mutex);
  return state_->info;
}

void PlaybackEngine::SetOutputSize(int width, int height) {
  std::lock_guard lock(state_->mutex);
  state_->outputWidth = std::clamp(width, 1, 16384);
  state_->outputHeight = std::clamp(height, 1, 16384);
  state_->wake.notify_all();
}

void PlaybackEngine::Play() {
  std::lock_guard lock(state_->mutex);
  state_->playing = true;
  state_->wake.notify_all();
}

void PlaybackEngine::Pause() {
  std::lock_guard lock(state_->mutex);
  state_->playing = false;
  state_->wake.notify_all();
}

void PlaybackEngine::Rewind() {
  std::lock_guard lock(state_->mutex);
  ++state_->rewinds;
  state_->wake.notify_all();
}

bool PlaybackEngine::TakeFrame(Bitmap32& into) {
  std::lock_guard lock(state_->mutex);
  if (!state_->due) return false;
  std::swap(into, state_->due->picture);
  state_->Recycle(std::move(state_->due->picture));
  state_->due.reset();
  ++state_->stats.shown;
  return true;
}

PlaybackStats PlaybackEngine::Stats() {
  std::lock_guard lock(state_->mutex);
  return state_->stats;
}

}  // namespace gd
