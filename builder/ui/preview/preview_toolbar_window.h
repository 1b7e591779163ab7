// The full-screen preview's floating "Toolbar": Previous, Next, Label, the
// shown item's display time (Duration, 0 to 600 seconds) and Properties. It
// stays above every window and never takes activation from the preview, so
// its buttons act on a click without taking the keyboard focus.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "builder/ui/frame_art.h"
#include "winui/spin_edit.h"
#include "winui/window.h"

namespace gd {

// A button with its picture above its caption that acts on a click without
// taking the focus (a plain push button would activate its window).
class ToolButton final : public win::Window {
 public:
  bool Create(HWND parent, int id, const std::wstring& caption, const RECT& bounds);
  void SetIcon(OwnedIcon icon) { icon_ = std::move(icon); }
  void SetFont(HFONT font) { font_ = font; }

  std::function<void()> onClick;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC) override { return true; }
  void OnLButtonDown(POINT at, UINT keys) override;
  void OnLButtonUp(POINT at, UINT keys) override;
  void OnMouseMove(POINT at, UINT keys) override;

 private:
  bool Inside(POINT at) const;

  OwnedIcon icon_;
  HFONT font_ = nullptr;  // the toolbar's, not owned
  bool pressed_ = false;
  bool pointerInside_ = false;
};

class PreviewToolbarWindow final : public win::Window {
 public:
  enum ButtonId { kPrevious = 1, kNext, kLabel, kProperties, kDuration, kDurationCaption };

  // `owner` is the preview window, which the toolbar stays above.
  bool Create(HWND owner);
  // The first showing puts the window 50 pixels from the top left of the
  // preview's monitor (both ways); later ones where the user left it.
  void ShowWithoutActivation();
  // The preview covers `monitor`: a toolbar left on another monitor comes back
  // to its first place on this one.
  void KeepOn(const RECT& monitor);
  void Hide() { ShowWindow(Handle(), SW_HIDE); }
  bool Visible() const { return IsWindowVisible(Handle()) != FALSE; }

  // A still picture: Label and Duration enabled, Duration showing `seconds`. A
  // video: both disabled and Duration 0.
  void ShowItemKind(bool still, int seconds);
  int Duration() const { return duration_.Value(); }

  std::function<void()> onPrevious;
  std::function<void()> onNext;
  std::function<void()> onLabel;
  std::function<void()> onProperties;
  // Each step of the Duration box, with its new value.
  std::function<void(int seconds)> onDurationChanged;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnCreate(const CREATESTRUCTW& create) override;
  void OnClose() override { Hide(); }
  bool OnEraseBackground(HDC dc) override;
  void OnDpiChanged(UINT dpi, const RECT& suggested) override;

 private:
  void Layout();

  std::array<ToolButton, 4> buttons_;  // Previous, Next, Label, Properties
  HWND durationCaption_ = nullptr;
  win::SpinEdit duration_;
  win::GdiObject<HFONT> font_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  bool placed_ = false;
  POINT firstPlace_{};
};

}  // namespace gd
