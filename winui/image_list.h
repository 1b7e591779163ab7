// Owns an image list (32-bit colour with alpha) for list views, tree views and
// toolbars (the builder's toolbar). The controls only borrow it: keep it alive
// while they show it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "draw/bitmap32.h"

namespace gd::win {

class ImageList {
 public:
  ImageList(int width, int height, int initialCount = 8);
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  HIMAGELIST Get() const { return list_; }
  int Count() const { return ImageList_GetImageCount(list_); }
  // Appends a picture of the list's size (its alpha is kept); returns its index, -1 on failure.
  int Add(const Bitmap32& picture);
  int AddIcon(HICON icon) { return ImageList_AddIcon(list_, icon); }

 private:
  HIMAGELIST list_;
};

}  // namespace gd::win
