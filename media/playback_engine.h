// Plays one media file on a worker thread: opens it, reads its sound ahead into
// an output and its frames ahead into a short queue, and hands each frame over
// when the clock (the sound as heard, see PlaybackClock) reaches its time.
// Frames that come too late are dropped, never queued without bound. The owner
// talks to it from one thread (the main thread); the engine tells it through
// `changed` (from the worker) that something waits to be taken. Portable: the
// decoder and the sound device come in through the two interfaces below.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "draw/bitmap32.h"
#include "media/playback_clock.h"

namespace gd {

struct AudioFormat {
  int channels = 0;
  int sampleRate = 0;  // samples of 16 bits
};

struct MediaInfo {
  bool hasVideo = false;
  int width = 0;  // the picture's own size
  int height = 0;
  MediaTime duration = 0;
  std::optional<AudioFormat> audio;  // none: no sound, or not asked for
};

struct VideoFrame {
  MediaTime time = 0;
  Bitmap32 picture;  // at the output size
};

struct AudioChunk {
  MediaTime time = 0;
  std::vector<uint8_t> pcm;  // 16-bit samples, channels interleaved
};

// A decoder. Used on the engine's worker only.
class MediaSource {
 public:
  enum class Read { kOk, kSkipped, kEnd, kFailed };
  virtual ~MediaSource() = default;
  virtual MediaInfo Info() const = 0;
  // The next frame, converted into `out.picture` at `width` x `height` (its
  // buffer reused); kSkipped, without converting, when its time is before
  // `notBefore`.
  virtual Read ReadVideo(MediaTime notBefore, int width, int height, VideoFrame& out) = 0;
  virtual Read ReadAudio(AudioChunk& out) = 0;
  // Back to the start; false when the file cannot go back.
  virtual bool Rewind() = 0;
  // To the key frame at or before `time`; false when the file cannot seek.
  virtual bool SeekTo(MediaTime) { return false; }
  // Milliseconds spent converting frames so far.
  virtual double ConversionMs() const { return 0; }
};

// A sound device. Used on the engine's worker only.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual bool Open(const AudioFormat& format) = 0;
  virtual void Write(std::vector<uint8_t> pcm) = 0;
  // How much of what was written since the last Reset has been heard, and how
  // much waits to be heard.
  virtual MediaTime Heard() = 0;
  virtual MediaTime Queued() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Drops what waits and counts from 0 again.
  virtual void Reset() = 0;
};

struct PlaybackStats {
  int64_t shown = 0;    // frames taken by the owner
  int64_t dropped = 0;  // frames too late, or replaced before the owner took them
  double conversionMs = 0;
  // How far the clock had passed each frame's time when it was handed over.
  double offsetMeanMs = 0;
  double offsetMaxMs = 0;
  // What the owner spent drawing the frames it took (the engine leaves it 0).
  double drawingMs = 0;
};

class PlaybackEngine {
 public:
  enum class Event { kOpened, kFailed, kEnded };
  struct Hooks {
    // Opens the file, on the worker; null or a throw: the file cannot be played.
    std::function<std::unique_ptr<MediaSource>()> open;
    // The sound device, on the worker; null: no sound is played.
    std::function<std::unique_ptr<AudioOutput>()> makeOutput;
    // Something waits to be taken (an event or a frame); on the worker.
    std::function<void()> changed;
    // The wall clock, in media time units.
    std::function<MediaTime()> wall;
    // First and last in the worker (COM, for example).
    std::function<void()> threadStarted;
    std::function<void()> threadEnding;
  };

  static constexpr size_t kQueuedFrames = 3;
  static constexpr MediaTime kSoundAhead = kMediaTicksPerSecond / 2;

  // Starts the worker, which opens the file at once.
  explicit PlaybackEngine(Hooks hooks);
  // Stops the worker. One that does not come back from the decoder within a few
  // seconds is left to end by itself, with everything it uses.
  ~PlaybackEngine();
  PlaybackEngine(const PlaybackEngine&) = delete;
  PlaybackEngine& operator=(const PlaybackEngine&) = delete;

  // Events in the order they happened since the last call.
  std::vector<Event> TakeEvents();
  // What the file holds, once opened.
  std::optional<MediaInfo> Info();
  // The size frames are made at; the first frame follows, to be taken before Play.
  void SetOutputSize(int width, int height);
  void Play();
  void Pause();
  // From the start again (playing on when it played, or after its end).
  void Rewind();
  // The frame due now, swapped into `into` (whose old buffer the engine reuses);
  // false when none is waiting.
  bool TakeFrame(Bitmap32& into);
  PlaybackStats Stats();

  // What the owner and the worker share; the worker keeps its own reference.
  struct State;

 private:
  static void Run(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
  std::thread worker_;
};

}  // namespace gd
