#include "media/video_still_grab.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "media/mf_source.h"
#include "media/video_still.h"

namespace gd {

namespace {

// Frames read past the ones looked at before giving up: a long clip that
// cannot seek is not decoded to its end for a thumbnail.
constexpr int kMostFramesRead = 900;

}  // namespace

std::optional<VideoStill> GrabVideoStill(const std::filesystem::path& path, int maxWidth, int maxHeight) {
  if (maxWidth <= 0 || maxHeight <= 0) return std::nullopt;
  const MediaFoundationScope mediaFoundation;
  std::unique_ptr<MediaSource> source;
  try {
    source = OpenMediaFoundationSource(path, MediaSourceOptions{.picture = true, .sound = false});
  } catch (...) {
    return std::nullopt;
  }
  if (!source) return std::nullopt;
  const MediaInfo info = source->Info();
  if (!info.hasVideo || info.width <= 0 || info.height <= 0) return std::nullopt;

  // Fitted, never enlarged.
  int width = info.width, height = info.height;
  if (width > maxWidth || height > maxHeight) {
    if (int64_t{width} * maxHeight >= int64_t{height} * maxWidth) {
      height = std::max(1, static_cast<int>(int64_t{height} * maxWidth / width));
      width = maxWidth;
    } else {
      width = std::max(1, static_cast<int>(int64_t{width} * maxHeight / height));
      height = maxHeight;
    }
  }

  std::vector<VideoFrame> frames;
  std::vector<int> lumas;
  int reads = 0;
  for (const MediaTime time : StillCandidateTimes(info.duration)) {
    // Seeking lands on a key frame before the time; reading on reaches it.
    source->SeekTo(time);
    VideoFrame frame;
    MediaSource::Read r = MediaSource::Read::kSkipped;
    while (r == MediaSource::Read::kSkipped && reads++ < kMostFramesRead) r = source->ReadVideo(time, width, height, frame);
    if (r != MediaSource::Read::kOk) break;  // past the end, or no more to read
    lumas.push_back(MeanLuma(frame.picture));
    frames.push_back(std::move(frame));
    if (lumas.back() > kDarkStillLuma) break;  // the first bright enough one is taken
  }
  if (frames.empty()) {
    // A clip too short for the times looked at: its first frame.
    source->Rewind();
    VideoFrame frame;
    if (source->ReadVideo(0, width, height, frame) != MediaSource::Read::kOk) return std::nullopt;
    lumas.push_back(MeanLuma(frame.picture));
    frames.push_back(std::move(frame));
  }
  VideoStill still;
  still.picture = std::move(frames[ChooseStill(lumas)].picture);
  still.width = info.width;
  still.height = info.height;
  still.duration = info.duration;
  return still;
}

namespace {

// Every still starts a decoding pipeline of the platform's, and a dozen
// loaders starting theirs at once only slow each other down.
std::mutex gStillTurn;

}  // namespace

std::optional<VideoStill> GrabVideoStillWithin(const std::filesystem::path& path, int maxWidth, int maxHeight,
                                               std::chrono::milliseconds wait) {
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<VideoStill> still;
  };
  auto shared = std::make_shared<Shared>();
  std::thread([shared, path, maxWidth, maxHeight] {
    std::optional<VideoStill> still;
    {
      std::lock_guard turn(gStillTurn);
      still = GrabVideoStill(path, maxWidth, maxHeight);
    }
    std::lock_guard lock(shared->mutex);
    shared->still = std::move(still);
    shared->finished = true;
    shared->done.notify_all();
  }).detach();
  std::unique_lock lock(shared->mutex);
  if (!shared->done.wait_for(lock, wait, [&] { return shared->finished; })) return std::nullopt;
  return std::move(shared->still);
}

}  // namespace gd
