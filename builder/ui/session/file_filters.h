// The filters of the builder's Open dialogs that more than one window offers
// (the music files' are both programs', in winui/file_dialogs.h).
#pragma once

#include <vector>

#include "winui/file_dialogs.h"

namespace gd {

// Pictures and videos: the Media page's Add. "All Supported Files" is the
// last entry.
const std::vector<win::FileFilter>& MediaFileFilters();
// The wizard's "Add Picture...": the media filters with Flash movies too.
const std::vector<win::FileFilter>& WizardPictureFileFilters();
// The wizard's video Browse.
const std::vector<win::FileFilter>& VideoFileFilters();
// Still pictures: the background image's Browse and the mask's.
const std::vector<win::FileFilter>& PictureFileFilters();

}  // namespace gd
