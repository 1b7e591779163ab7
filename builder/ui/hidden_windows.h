// The builder's other top-level windows, created hidden with the main window so
// that it can show them at once: the full-screen preview, its toolbar and the
// item properties window. The preview shows a background picture the Background
// page made; until they show items, the preview and the properties window open
// modally as empty windows. Escape or Close hides them again.
#pragma once

#include <optional>

#include "draw/bitmap32.h"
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
  // Background mode: covers the screen with `picture` (made at the screen's
  // size) until Escape or Close; the picture is let go afterwards.
  void RunWithPicture(Bitmap32 picture);

 protected:
  bool OnEraseBackground(HDC dc) override;
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;

 private:
  std::optional<Bitmap32> picture_;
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
