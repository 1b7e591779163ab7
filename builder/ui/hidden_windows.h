// The builder's other top-level windows, created hidden with the main window so
// that it can show them at once: the full-screen preview, its toolbar and the
// item properties window. Until they show what they are for, the preview and
// the properties window open modally as empty windows that Escape or Close
// hides again.
#pragma once

#include "winui/window.h"

namespace gd {

// A window that hides instead of closing, shown modally over its owner.
class ModalShellWindow : public win::Window {
 public:
  void RunModal();

 protected:
  void OnClose() override;
  void OnKeyDown(UINT virtualKey) override;
};

class FullscreenPreviewWindow final : public ModalShellWindow {
 public:
  bool Create(HWND owner);

 protected:
  bool OnEraseBackground(HDC dc) override;
};

class PreviewToolbarWindow final : public win::Window {
 public:
  bool Create(HWND owner);
};

class ItemPropertiesWindow final : public ModalShellWindow {
 public:
  bool Create(HWND owner);
};

}  // namespace gd
