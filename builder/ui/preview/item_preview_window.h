// The full-screen preview ("Fullscreen Preview"): one media item composed as
// the screensaver shows it (background, the item sized and placed by its code
// with its mask and adjustments, its label), or the background alone. On an
// item the user drags the label to a new place, steps through the media list
// with the floating toolbar or the pop-up menu, and opens the item properties
// window. Animated GIFs move with their own frame delays; videos play in a
// panel placed by their code.
//
// The window is not topmost, so that the properties window and message boxes
// come above it; its toolbar is.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "builder/ui/page_host.h"
#include "builder/ui/preview/preview_label.h"
#include "builder/ui/preview/preview_toolbar_window.h"
#include "draw/bitmap32.h"
#include "draw/gif_composer.h"
#include "draw/gif_stepper.h"
#include "media/video_player.h"
#include "winui/window.h"

namespace gd {

// The media list's selection as the preview moves it (the Media page owns it).
struct MediaSelection {
  std::function<std::optional<size_t>()> get;
  std::function<void(size_t index)> set;
};

class ItemPreviewWindow final : public win::Window {
 public:
  ItemPreviewWindow();
  ~ItemPreviewWindow() override;

  // `host` and the selection's owner outlive the window.
  bool Create(HWND owner, PageHost& host, MediaSelection selection);

  // Item mode: shows the selected media item and returns when the preview closes.
  void RunItemPreview();
  // Background mode: shows `picture` (screen-sized), without toolbar and pop-up
  // menu, until Close or Escape.
  void RunWithPicture(Bitmap32 picture);
  // Shows the selected item anew when the preview is on the screen (the item's
  // settings changed in the properties window).
  void RefreshIfShown();

  PreviewToolbarWindow& Toolbar() { return toolbar_; }
  // The size of the monitor the next preview covers: pictures for it are drawn
  // at that size.
  Size ScreenSize() const;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnCreate(const CREATESTRUCTW& create) override;
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC dc) override;
  bool OnSetCursor(HWND under, int hitTest, UINT mouseMsg) override;
  void OnCommand(int id, int code, HWND control) override;
  void OnKeyDown(UINT virtualKey) override;
  void OnMouseMove(POINT at, UINT keys) override;
  void OnLButtonDown(POINT at, UINT keys) override;
  void OnLButtonUp(POINT at, UINT keys) override;
  void OnLButtonDoubleClick(POINT at, UINT keys) override;
  void OnContextMenu(HWND where, POINT at) override;
  void OnTimer(UINT_PTR id) override;
  void OnClose() override;

 private:
  enum class Mode { kItem, kBackground };

  void RunModal();
  void EndPreview();
  void CoverScreen();
  // The six steps: player closed, toolbar reset, then the video or the still
  // picture with its label, and the animation of a GIF.
  void ShowItemPreview();
  void ShowVideo(const std::string& path, const ItemSetting& item);
  // The video's rectangle by its code, once its size is known; its frames there.
  void PlaceVideo(int width, int height);
  void DrawVideoFrame(const Bitmap32& frame);
  void ShowStill(const std::string& path, const ItemSetting& item);
  // The shown picture: the item's picture with its label drawn at its place.
  void ComposeLabel(const ItemSetting& item);
  void StartGif(const std::string& path, const ItemSetting& item);
  void BuildGifFrameBase(const ItemSetting& item);
  void DrawGifFrame(int index);
  void StopGif();
  void ResumeGif();
  void ForgetGif();

  ItemSetting* SelectedItem();
  void ShowStep(std::optional<size_t> index);
  void CmdPrevious();
  void CmdNext();
  void CmdDuration(int seconds);
  // Opens the item properties window on `tab` with Close and the toolbar hidden.
  void OpenProperties(PropertiesTab tab);
  void HideChrome();
  void RestoreChrome();

  bool OverLabel(POINT at) const;
  Rect DroppedLabel() const;
  void UpdateDragMarks();
  void EndDrag(bool drop);

  PageHost* host_ = nullptr;
  MediaSelection selection_;
  PreviewToolbarWindow toolbar_;
  HWND close_ = nullptr;
  win::GdiObject<HFONT> closeFont_;
  VideoPlayer video_;  // the preview's own, for videos
  int videoCode_ = 0;
  Rect videoRect_;
  bool videoFramesShown_ = false;
  Mode mode_ = Mode::kItem;
  // The monitor the preview covers, the one that holds the builder's window:
  // its top left on the desktop and its size.
  POINT origin_{};
  int screenW_ = 0;
  int screenH_ = 0;
  bool showingVideo_ = false;

  Bitmap32 itemPicture_;  // background and item, without the label
  Bitmap32 shown_;        // what the window shows (the label drawn on it)
  std::optional<Rect> labelRect_;  // the label's text block on the screen

  // An animated GIF: its frames and their stepper (which steps them as the
  // screensaver does), the frame base (background with the label) and the
  // frame shown.
  std::unique_ptr<DecodedGif> gif_;
  std::unique_ptr<GifStepper> stepper_;  // steps gif_
  Bitmap32 gifFrameBase_;
  Rect gifItemRect_;
  int gifShownFrame_ = -1;
  bool gifTimerRunning_ = false;

  // A label drag: where the button went down and where the pointer is.
  bool dragging_ = false;
  POINT pressedAt_{};
  POINT pointerAt_{};
  LabelDragMarks marks_;

  bool toolbarWasVisible_ = false;
};

}  // namespace gd
