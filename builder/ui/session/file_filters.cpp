#include "builder/ui/session/file_filters.h"

#include <string>
#include <string_view>

namespace gd {
namespace {

// Every picture kind of the media list: today's photos (HEIC, WebP, ...) too.
constexpr std::string_view kMediaPicturePatterns =
    "*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff;*.png;*.heic;*.heif;*.webp;*.avif;*.jxr;*.wdp";
// Every video kind: what phones and cameras record today first.
constexpr std::string_view kVideoPatterns = "*.mp4;*.m4v;*.mov;*.3gp;*.mkv;*.wmv;*.asf;*.avi;*.mpg;*.mpeg";

}  // namespace

const std::vector<win::FileFilter>& MediaFileFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Images (" + std::string(kMediaPicturePatterns) + ")", std::string(kMediaPicturePatterns)},
      {"Video Files (" + std::string(kVideoPatterns) + ")", std::string(kVideoPatterns)},
      {"GIF Images (*.gif)", "*.gif"},
      {"JPEG Images (*.jpg;*.jpeg)", "*.jpg;*.jpeg"},
      {"Bitmap Images (*.bmp)", "*.bmp"},
      {"All Supported Files", std::string(kMediaPicturePatterns) + ";" + std::string(kVideoPatterns)},
  };
  return kFilters;
}

const std::vector<win::FileFilter>& WizardPictureFileFilters() {
  static const std::vector<win::FileFilter> kFilters = [] {
    std::vector<win::FileFilter> filters = MediaFileFilters();
    win::FileFilter all = filters.back();
    filters.pop_back();
    filters.push_back({"Flash Files (*.swf)", "*.swf"});
    all.patterns += ";*.swf";
    filters.push_back(all);
    return filters;
  }();
  return kFilters;
}

const std::vector<win::FileFilter>& VideoFileFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Video Files (" + std::string(kVideoPatterns) + ")", std::string(kVideoPatterns)},
  };
  return kFilters;
}

const std::vector<win::FileFilter>& PictureFileFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Images (*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png)", "*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png"},
      {"GIF Image (*.gif)", "*.gif"},
      {"JPEG Image File (*.jpg)", "*.jpg"},
      {"JPEG Image File (*.jpeg)", "*.jpeg"},
      {"Bitmaps (*.bmp)", "*.bmp"},
  };
  return kFilters;
}

}  // namespace gd
