// The builder's other top-level windows, created hidden with the main window so
// that it can show them at once: the full-screen preview and its toolbar. The
// preview shows a background picture the Background page made; until it shows
// items, it opens modally as an empty window. Escape or Close hides it again.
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

}  // namespace gd
