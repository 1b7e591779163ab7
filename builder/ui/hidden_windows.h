// The builder's other top-level windows, created hidden at start so that the
// main window can show them at once: the full-screen preview, its toolbar and
// the item properties window. Each fills in what it shows when it is shown.
#pragma once

#include "winui/window.h"

namespace gd {

class FullscreenPreviewWindow final : public win::Window {
 public:
  bool Create(HWND owner);
};

class PreviewToolbarWindow final : public win::Window {
 public:
  bool Create(HWND owner);
};

class ItemPropertiesWindow final : public win::Window {
 public:
  bool Create(HWND owner);
};

}  // namespace gd
