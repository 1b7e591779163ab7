// The filters of the builder's Open dialogs that more than one window offers.
#pragma once

#include <vector>

#include "winui/file_dialogs.h"

namespace gd {

// Music files: the Music page's Add and the entering sound's Browse.
const std::vector<win::FileFilter>& MusicFileFilters();
// Still pictures: the background image's Browse and the mask's.
const std::vector<win::FileFilter>& PictureFileFilters();

}  // namespace gd
