#include "builder/ui/session/file_filters.h"

namespace gd {

const std::vector<win::FileFilter>& MediaFileFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Images (*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png)", "*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png"},
      {"Video Files (*.mp4;*.m4v;*.mov;*.3gp;*.mkv;*.wmv;*.asf;*.avi;*.mpg;*.mpeg)", "*.mp4;*.m4v;*.mov;*.3gp;*.mkv;*.wmv;*.asf;*.avi;*.mpg;*.mpeg"},
      {"GIF Images (*.gif)", "*.gif"},
      {"JPEG Images (*.jpg;*.jpeg)", "*.jpg;*.jpeg"},
      {"Bitmap Images (*.bmp)", "*.bmp"},
      {"All Supported Files", "*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png;*.mp4;*.m4v;*.mov;*.3gp;*.mkv;*.wmv;*.asf;*.avi;*.mpg;*.mpeg"},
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
      {"Video Files (*.mp4;*.m4v;*.mov;*.3gp;*.mkv;*.wmv;*.asf;*.avi;*.mpg;*.mpeg)", "*.mp4;*.m4v;*.mov;*.3gp;*.mkv;*.wmv;*.asf;*.avi;*.mpg;*.mpeg"},
  };
  return kFilters;
}

const std::vector<win::FileFilter>& MusicFileFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Audio Files (*.mp3;*.m4a;*.aac;*.wma;*.wav;*.flac;*.mid)", "*.mp3;*.m4a;*.aac;*.wma;*.wav;*.flac;*.mid"},
      {"MIDI Files (*.mid)", "*.mid"},
      {"MP3 Files (*.mp3)", "*.mp3"},
      {"AAC Audio (*.m4a;*.aac)", "*.m4a;*.aac"},
      {"FLAC Audio (*.flac)", "*.flac"},
      {"Wave Files (*.wav)", "*.wav"},
      {"Windows Media Audio (*wma)", "*wma"},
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
