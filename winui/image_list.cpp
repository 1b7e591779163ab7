/*
 * Wraps a system image list and fills it with pictures copied through a temporary bitmap.
 */
#include "winui/image_list.h"

#include <algorithm>

#include "winui/dc.h"

namespace gd::win {

ImageList::ImageList(int width, int height, int initialCount)
    : list_(ImageList_Create(width, height, ILC_COLOR32, initialCount, initialCount)) {}

ImageList::~ImageList() {
  if (list_) ImageList_Destroy(list_);
}

int ImageList::Add(const Bitmap32& picture) {
  DibSection bits(picture.Width(), picture.Height());
  if (!bits) return -1;
  std::copy(picture.Pixels().begin(), picture.Pixels().end(), bits.Pixels());
  // The list copies the pixels, so `bits` may be freed on return.
  return ImageList_Add(list_, bits.Get(), nullptr);
}

}  // namespace gd::win
