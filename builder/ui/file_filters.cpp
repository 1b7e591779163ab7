/*
 * Hands out two fixed lists of file filters, each built at the first call and shared by later
 * callers through a const reference.
 */
#include "builder/ui/file_filters.h"

namespace gd {

const std::vector<win::FileFilter>& MusicFileFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Audio Files (*.mid;*.mp3;*wma;*.wav)", "*.wav;*.mid;*.mp3;*wma"},
      {"MIDI Files (*.mid)", "*.mid"},
      {"MP3 Files (*.mp3)", "*.mp3"},
      {"Wave Files (*.wav)", "*.wav"},
      {"Windows Media Audio (*wma)", "*wma"},
  };
  return kFilters;
}

const std::vector<win::FileFilter>& PictureFileFilters() {
  // Only the first entry takes in *.tif and *.png; the others each name a single pattern.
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
