// What the Special page's monitor shows: the project's preview picture when one
// is named, otherwise the first media item when that is a picture.
#pragma once

#include <string>
#include <vector>

namespace gd {

struct MonitorPicture {
  enum class Source {
    kPreviewImage,  // the named preview picture (blank when it cannot be read)
    kFirstItem,     // the first media item's picture
    kNothing,       // a blank screen
  };
  Source source = Source::kNothing;
  std::string file;  // the file to show, for the first two
  bool operator==(const MonitorPicture&) const = default;
};

// `previewImage` is the Special page's path box; `media` the media list.
MonitorPicture ChooseMonitorPicture(const std::string& previewImage, const std::vector<std::string>& media);

}  // namespace gd
