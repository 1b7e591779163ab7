#include "builder/ui/pages/monitor_picture.h"

#include "package/media_kind.h"

namespace gd {

MonitorPicture ChooseMonitorPicture(const std::string& previewImage, const std::vector<std::string>& media) {
  if (!previewImage.empty()) return {MonitorPicture::Source::kPreviewImage, previewImage};
  // Videos and Flash movies have no picture of their own to show there.
  if (!media.empty() && !IsVideoOrFlash(MediaKindOf(media.front()))) {
    return {MonitorPicture::Source::kFirstItem, media.front()};
  }
  return {};
}

}  // namespace gd
