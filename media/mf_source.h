// Media Foundation's Source Reader as the playback engine's decoder: video
// frames as NV12, I420 or YUY2 (whatever the decoder gives), converted and
// scaled in our own code, and the sound as 16-bit PCM. Windows only; every call
// on the thread that opened it, with COM and Media Foundation started there.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "media/playback_engine.h"

namespace gd {

struct MediaSourceOptions {
  bool picture = true;
  bool sound = true;
};

// Null when the file cannot be opened or holds nothing asked for that can be
// decoded. A picture larger than kMaxVideoPixels counts as undecodable.
std::unique_ptr<MediaSource> OpenMediaFoundationSource(const std::filesystem::path& path,
                                                       const MediaSourceOptions& options);

// Beyond an 8K picture: nothing to show on today's screens, and a damaged or
// hostile header would make us allocate for it.
constexpr int64_t kMaxVideoPixels = int64_t{8192} * 4352;

// Media Foundation for the calling thread, for as long as it lives (with COM,
// multithreaded apartment).
class MediaFoundationScope {
 public:
  MediaFoundationScope();
  ~MediaFoundationScope();
  MediaFoundationScope(const MediaFoundationScope&) = delete;
  MediaFoundationScope& operator=(const MediaFoundationScope&) = delete;

 private:
  bool com_ = false;
  bool started_ = false;
};

}  // namespace gd
