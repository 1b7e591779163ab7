/*
 * Shows the chosen item full screen as the screensaver would, or a ready-made background picture,
 * in a modal window that is hidden and reused. Everything visible is composed into shown_, which
 * OnPaint copies to the screen; a still, a GIF frame or a video frame updates that bitmap and
 * invalidates its part. Drag marks are drawn directly on the window. The item is looked up anew
 * through the selection callbacks, and edits go through the session's ChangeLists. Work that
 * interrupts the animation stops the timer first and calls ResumeGif afterwards.
 */
#include "builder/ui/preview/item_preview_window.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "builder/project/codes.h"
#include "builder/ui/frame_fonts.h"
#include "builder/ui/preview/background_picture.h"
#include "builder/ui/preview/compositors_win.h"
#include "builder/ui/preview/preview_stepping.h"
#include "builder/ui/session/project_session.h"
#include "draw/label_drop.h"
#include "media/gif_frames.h"
#include "media/media_player.h"
#include "package/ascii_case.h"
#include "package/media_kind.h"
#include "package/utf8_text.h"
#include "winui/bitmap_paint.h"
#include "winui/dc.h"
#include "winui/dpi.h"
#include "winui/message_loop.h"
#include "winui/monitor_area.h"

namespace gd {
namespace {

constexpr int kCloseId = 100;
// Posted when the window shows: the toolbar follows once the window stands.
constexpr UINT kShowToolbarMessage = WM_APP + 1;
// Posted after a context menu closes, so that the cursor is confined and freed from the message
// loop and not inside the menu's handler.
constexpr UINT kRenewCursorClip = WM_APP + 2;
constexpr UINT_PTR kGifTimer = 1;
constexpr int kCloseWidth = 75;  // at 96 DPI
constexpr int kCloseHeight = 25;
constexpr int kCloseMargin = 8;

// Numbering starts at 1 because TrackPopupMenu returns 0 when the menu is dismissed without a
// choice.
enum MenuId : UINT {
  kMenuPrevious = 1,
  kMenuNext,
  kMenuLabel,
  kMenuSizeAndPosition,
  kMenuImageOptions,
  kMenuShowToolbar,
};

// Returns 0 to n - 1. The generator is seeded once, at the first call; n of 0 or less gives 0,
// since the distribution needs a range that is not reversed.
int RandomBelow(int n) {
  static std::minstd_rand generator{std::random_device{}()};
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

int ProjectSeconds(const ProjectPages& pages) { return static_cast<int>(std::lround(pages.seconds)); }

// A position of -1 means that the item follows the project's size and position; any other value is
// the item's own code.
int ItemCode(const ProjectPages& pages, const ItemSetting& item) {
  return item.position == -1 ? ComposeSizeAndPosition(pages.size, pages.position) : item.position;
}

}  // namespace

// --- ItemPreviewWindow -----------------------------------------------------------

ItemPreviewWindow::ItemPreviewWindow()
    : video_({
          .opened = [this](int width, int height, MediaTime) { PlaceVideo(width, height); },
          .failed = [] {},  // the background alone stays on the screen
          .frame = [this](const Bitmap32& frame) { DrawVideoFrame(frame); },
          .ended = [] {},  // the last frame stays
      }) {}
ItemPreviewWindow::~ItemPreviewWindow() = default;

// Keeps a pointer to the host, which must outlive this window. The primary screen's size is just a
// start: CoverScreen moves the window to its owner's monitor before each preview. Fails when
// either the window or its toolbar cannot be made.
bool ItemPreviewWindow::Create(HWND owner, PageHost& host, MediaSelection selection) {
  host_ = &host;
  selection_ = std::move(selection);
  if (!win::Window::Create(L"GlimmerdeckFullscreenPreview", 0, WS_POPUP | WS_CLIPCHILDREN, L"Fullscreen Preview", 0,
                           0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), owner))
    return false;
  toolbar_.onPrevious = [this] { CmdPrevious(); };
  toolbar_.onNext = [this] { CmdNext(); };
  toolbar_.onLabel = [this] { OpenProperties(PropertiesTab::kLabel); };
  toolbar_.onProperties = [this] { OpenProperties(PropertiesTab::kLastShownSizeInsteadOfLabel); };
  toolbar_.onDurationChanged = [this](int seconds) { CmdDuration(seconds); };
  return toolbar_.Create(Handle());
}

bool ItemPreviewWindow::OnCreate(const CREATESTRUCTW&) {
  // The place and size given here are provisional; CoverScreen sets the real ones for the
  // monitor's DPI.
  close_ = CreateWindowExW(0, L"BUTTON", L"Close", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 10, 10, Handle(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCloseId)), GetModuleHandleW(nullptr), nullptr);
  return close_ != nullptr;
}

// Asks for the owner's monitor directly, so the answer does not depend on CoverScreen having run.
Size ItemPreviewWindow::ScreenSize() const {
  const RECT monitor = win::MonitorAreaOf(GetWindow(Handle(), GW_OWNER));
  return {monitor.right - monitor.left, monitor.bottom - monitor.top};
}

// Runs for each preview, so the window follows its owner to another monitor or DPI. The origin is
// in screen coordinates and may be other than 0,0, while the button is placed in client
// coordinates: at 192 DPI on a monitor 1920 wide its left edge is 1920 - 16 - 150 = 1754.
void ItemPreviewWindow::CoverScreen() {
  const RECT monitor = win::MonitorAreaOf(GetWindow(Handle(), GW_OWNER));
  origin_ = POINT{monitor.left, monitor.top};
  screenW_ = monitor.right - monitor.left;
  screenH_ = monitor.bottom - monitor.top;
  SetWindowPos(Handle(), nullptr, origin_.x, origin_.y, screenW_, screenH_, SWP_NOZORDER | SWP_NOACTIVATE);
  toolbar_.KeepOn(monitor);
  const UINT dpi = win::WindowDpi(Handle());
  const int w = win::ScaleForDpi(kCloseWidth, dpi);
  const int h = win::ScaleForDpi(kCloseHeight, dpi);
  const int margin = win::ScaleForDpi(kCloseMargin, dpi);
  // Held in a member because WM_SETFONT does not hand the font over: the button goes on using this
  // handle.
  closeFont_ = MessageFont(dpi);
  SendMessageW(close_, WM_SETFONT, reinterpret_cast<WPARAM>(closeFont_.Get()), FALSE);
  SetWindowPos(close_, HWND_TOP, screenW_ - margin - w, margin, w, h, SWP_NOACTIVATE);
}

// --- showing and closing ---------------------------------------------------------

void ItemPreviewWindow::RunModal() {
  win::RunModalWindow(Handle(), GetWindow(Handle(), GW_OWNER));
}

void ItemPreviewWindow::RunItemPreview() {
  // Set before the window shows, because the WM_SHOWWINDOW handler asks for the toolbar in item
  // mode alone.
  mode_ = Mode::kItem;
  ShowWindow(close_, SW_SHOW);
  ShowItemPreview();
  RunModal();
}

// Takes over the picture and shows it without toolbar, label or animation. Whatever an item
// preview left running is ended first, so that no timer or video frame draws into the new picture.
// The bitmap is released once the modal loop returns.
void ItemPreviewWindow::RunWithPicture(Bitmap32 picture) {
  mode_ = Mode::kBackground;
  EndDrag(false);
  StopGif();
  video_.Close();
  CoverScreen();
  ShowWindow(close_, SW_SHOW);
  showingVideo_ = false;
  labelRect_.reset();
  shown_ = std::move(picture);
  toolbar_.Hide();
  InvalidateRect(Handle(), nullptr, FALSE);
  RunModal();
  shown_ = Bitmap32();
}

// Does nothing while a background picture is shown or the window is hidden, so callers need not
// know the state.
void ItemPreviewWindow::RefreshIfShown() {
  if (mode_ == Mode::kItem && IsWindowVisible(Handle())) ShowItemPreview();
}

void ItemPreviewWindow::EndPreview() {
  // Has to come first: ending a drag brings the toolbar back and can restart the GIF timer, which
  // the calls below then undo.
  EndDrag(false);
  video_.Close();
  StopGif();
  toolbar_.Hide();
  ShowWindow(Handle(), SW_HIDE);  // ends the modal loop
  itemPicture_ = Bitmap32();
  gifFrameBase_ = Bitmap32();
  ForgetGif();
}

// Closing hides the window and keeps it, so that it can be run again.
void ItemPreviewWindow::OnClose() { EndPreview(); }

void ItemPreviewWindow::OnCommand(int id, int code, HWND control) {
  // Commands from menus and accelerators carry no control handle, so an equal id from one of those
  // is not taken for the button.
  if (control && id == kCloseId && code == BN_CLICKED) {
    EndPreview();
    return;
  }
  DefaultHandling();
}

void ItemPreviewWindow::OnKeyDown(UINT virtualKey) {
  if (virtualKey == VK_ESCAPE) {
    EndPreview();
    return;
  }
  // Tab hands the keyboard to the toolbar's Duration box.
  if (virtualKey == VK_TAB && mode_ == Mode::kItem && toolbar_.TakeKeyboard()) return;
  DefaultHandling();
}

LRESULT ItemPreviewWindow::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CAPTURECHANGED:
      // Capture taken away (another window, a system key): the drag ends where it began.
      if (dragging_ && reinterpret_cast<HWND>(lp) != Handle()) EndDrag(false);
      return 0;
    case WM_SHOWWINDOW:
      // Covers hiding by any route, not just through EndPreview: the timer must not run on and the
      // toolbar must not stay behind alone.
      if (!wp) {
        StopGif();
        toolbar_.Hide();
      } else if (mode_ == Mode::kItem) {
        // Shown before its owner stands, the toolbar would end up below it.
        PostMessageW(Handle(), kShowToolbarMessage, 0, 0);
      }
      break;
    case kRenewCursorClip: {
      // One pixel short of the screen: a confinement to the whole screen is
      // no confinement, and would leave things as they are.
      const RECT screen{origin_.x, origin_.y, origin_.x + screenW_ - 1, origin_.y + screenH_ - 1};
      ClipCursor(&screen);
      ClipCursor(nullptr);
      return 0;
    }
    case kShowToolbarMessage:
      // The message was posted, so the state is tested again: by now the window may be hidden or a
      // drag may have begun.
      if (mode_ == Mode::kItem && IsWindowVisible(Handle()) && !dragging_) toolbar_.ShowWithoutActivation();
      return 0;
  }
  return win::Window::WndProc(msg, wp, lp);
}

// --- painting --------------------------------------------------------------------

bool ItemPreviewWindow::OnEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  // When the picture covers the client area OnPaint replaces every pixel, so a black fill
  // beforehand would just flicker. Before a picture exists, or where it is smaller, the window is
  // black.
  if (shown_.Width() >= client.right && shown_.Height() >= client.bottom) return true;
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  return true;
}

void ItemPreviewWindow::OnPaint(HDC dc, const PAINTSTRUCT& paint) {
  const RECT& r = paint.rcPaint;
  // Painting only the part asked for keeps a GIF frame's repaint small.
  PaintPicturePart(dc, shown_, Rect{r.left, r.top, r.right, r.bottom});
  if (dragging_) {
    // Whatever was painted over the marks: draw them anew.
    marks_ = LabelDragMarks();
    // Draws through a DC of its own, because the paint DC is clipped to the invalid part while the
    // marks may reach beyond it.
    UpdateDragMarks();
  }
}

// --- the item --------------------------------------------------------------------

ItemSetting* ItemPreviewWindow::SelectedItem() {
  // Items and media are parallel lists, so the index must lie within both. Null stands for no
  // getter, no selection or an index out of range. The pointer leads into the session's list, so
  // callers look the item up again after anything that may change the list.
  const std::optional<size_t> index = selection_.get ? selection_.get() : std::nullopt;
  ProjectPages& pages = host_->Session().Pages();
  if (!index || *index >= pages.items.size() || *index >= pages.media.size()) return nullptr;
  return &pages.items[*index];
}

void ItemPreviewWindow::ShowItemPreview() {
  // Before the timer is stopped, since ending a drag can start it again.
  EndDrag(false);
  StopGif();
  video_.Close();
  CoverScreen();
  toolbar_.ShowItemKind(false, 0);
  const ItemSetting* item = SelectedItem();
  if (!item) {
    InvalidateRect(Handle(), nullptr, FALSE);
    return;
  }
  // SelectedItem gave an item, so the getter is set and its index lies within media.
  const std::string path = host_->Session().Pages().media[*selection_.get()];
  if (MediaKindOf(path) == MediaKind::kVideo) {
    ShowVideo(path, *item);
  } else {
    ShowStill(path, *item);
  }
}

// Puts the bare background up and leaves the rest to the player's callbacks. Their state, the
// code, the flag and shown_, is set before Open, so it is ready whenever they come. A video has no
// label to drag, hence the reset of labelRect_.
void ItemPreviewWindow::ShowVideo(const std::string& path, const ItemSetting& item) {
  const ProjectPages& pages = host_->Session().Pages();
  host_->Player().Close();  // the Music page may be playing
  showingVideo_ = true;
  labelRect_.reset();
  ForgetGif();
  videoCode_ = ItemCode(pages, item);
  videoFramesShown_ = false;
  shown_ = RenderBackground(ProjectBackground(pages), screenW_, screenH_, true);
  InvalidateRect(Handle(), nullptr, FALSE);
  // The same player and placement as the screensaver's; a video nothing can
  // play leaves the background alone on the screen.
  video_.Open(PathFromUtf8(path), true, Handle());
}

// Runs once the video's own size is known, which its placement depends on. A player that draws by
// itself starts here; for the others DrawVideoFrame starts playback after the first frame.
void ItemPreviewWindow::PlaceVideo(int width, int height) {
  videoRect_ = VideoPanelRect(videoCode_, screenW_, screenH_, width, height, RandomBelow);
  video_.Place(videoRect_);
  if (video_.DrawsItself()) video_.Play();
}

void ItemPreviewWindow::DrawVideoFrame(const Bitmap32& frame) {
  // The frame goes into shown_ and not straight to the screen, so a later repaint of the window
  // finds it there.
  shown_.CopyRect(videoRect_.left, videoRect_.top, frame, frame.Bounds());
  const RECT changed{videoRect_.left, videoRect_.top, videoRect_.left + frame.Width(), videoRect_.top + frame.Height()};
  InvalidateRect(Handle(), &changed, FALSE);
  // Makes Play run once for each opened video and not at every frame.
  if (!videoFramesShown_) {
    videoFramesShown_ = true;
    video_.Play();  // the first frame stands: the others follow
  }
}

void ItemPreviewWindow::ShowStill(const std::string& path, const ItemSetting& item) {
  const ProjectPages& pages = host_->Session().Pages();
  showingVideo_ = false;
  // An image duration of -1 means the project's own time, which the toolbar shows rounded to whole
  // seconds.
  toolbar_.ShowItemKind(true, item.imageDuration == -1 ? ProjectSeconds(pages) : item.imageDuration);

  Bitmap32 picture = RenderBackground(ProjectBackground(pages), screenW_, screenH_, true);
  ItemFileOptions options;
  options.code = ItemCode(pages, item);
  options.maskFile = PathFromUtf8(item.imageMask.empty() ? pages.edited.defaultMask : item.imageMask);
  options.adjustments = item.imageEffect;
  const CompositorResult drawn = DrawItemFile(picture, screenW_, screenH_, PathFromUtf8(path), options, RandomBelow);
  // Holds the background and the item but not the label, so that a moved label can be composed
  // again without decoding the file.
  itemPicture_ = std::move(picture);
  gifItemRect_ = drawn.itemRect;
  ComposeLabel(item);
  InvalidateRect(Handle(), nullptr, FALSE);
  // Paints at once, so that the preview is already on the screen while the message box below
  // stands. The animation starts after the box has been answered.
  UpdateWindow(Handle());
  if (!drawn.pictureOpened) ReportCouldNotOpenImage(Handle());
  StartGif(path, item);
}

// Works on a copy, so itemPicture_ stays without a label. labelRect_ becomes the area where a
// press starts a drag.
void ItemPreviewWindow::ComposeLabel(const ItemSetting& item) {
  shown_ = itemPicture_;
  labelRect_ = DrawItemLabel(shown_, item);
}

// --- animated GIFs ---------------------------------------------------------------

void ItemPreviewWindow::StartGif(const std::string& path, const ItemSetting& item) {
  // The old stepper goes before anything can return, so for a file that is no GIF, or cannot be
  // read, there is no stepper and OnTimer and ResumeGif have nothing to do.
  StopGif();
  ForgetGif();
  if (UpperAscii(ExtensionOf(path)) != ".GIF") return;
  std::optional<DecodedGif> decoded = ReadGifFrames(PathFromUtf8(path));
  if (!decoded || decoded->frames.empty()) return;
  gif_ = std::make_unique<DecodedGif>(std::move(*decoded));
  stepper_ = std::make_unique<GifStepper>(*gif_, host_->Session().Pages().edited.backgroundColor1);
  BuildGifFrameBase(item);
  // No frame has been drawn yet: the still picture stays until the first tick, and ResumeGif has
  // none to redraw.
  gifShownFrame_ = -1;
  SetTimer(Handle(), kGifTimer, kGifFirstTickMs, nullptr);
  gifTimerRunning_ = true;
}

// The base is the background and label without the item. DrawGifFrame restores from it what the
// last frame covered, so the transparent parts of a frame do not show the one before.
void ItemPreviewWindow::BuildGifFrameBase(const ItemSetting& item) {
  gifFrameBase_ = RenderBackground(ProjectBackground(host_->Session().Pages()), screenW_, screenH_, true);
  DrawItemLabel(gifFrameBase_, item);
}

void ItemPreviewWindow::DrawGifFrame(int index) {
  try {
    Bitmap32 frame = stepper_->Frame(index);
    frame.SetMode(DrawMode::kBlend);
    frame.SetFilter(ScaleFilter::kLinear);
    // Clipped for copying, while the frame is scaled to the whole rectangle below so that its
    // proportions hold. An item at -40 to 1960 on a screen 1920 wide restores 0 to 1920 but is
    // still drawn 2000 wide.
    const Rect area = gifItemRect_.Intersect(shown_.Bounds());
    shown_.CopyRect(area.left, area.top, gifFrameBase_, area);
    shown_.DrawScaled(gifItemRect_, frame);
    // Reached once the frame has been drawn, so ResumeGif does not take a skipped frame for the
    // one on the screen.
    gifShownFrame_ = index;
    const RECT r{area.left, area.top, area.right, area.bottom};
    InvalidateRect(Handle(), &r, FALSE);
  } catch (...) {
    // A frame that cannot be drawn is skipped; the next one follows.
  }
}

void ItemPreviewWindow::OnTimer(UINT_PTR id) {
  if (id != kGifTimer) {
    DefaultHandling();
    return;
  }
  // A Windows timer repeats, but each frame has its own delay, so it is used as a single shot:
  // killed here and set again for the next tick. With no next tick the frame stays for good.
  KillTimer(Handle(), kGifTimer);
  gifTimerRunning_ = false;
  const std::optional<GifTick> tick = stepper_ ? stepper_->Tick() : std::nullopt;
  if (!tick) return;
  DrawGifFrame(tick->frame);
  if (tick->nextTickMs) {
    SetTimer(Handle(), kGifTimer, static_cast<UINT>(*tick->nextTickMs), nullptr);
    gifTimerRunning_ = true;
  }
}

// Pauses the animation: the stepper keeps its place for ResumeGif, while ForgetGif gives up the
// frames. The handle test allows a call while there is no window.
void ItemPreviewWindow::StopGif() {
  if (Handle()) KillTimer(Handle(), kGifTimer);
  gifTimerRunning_ = false;
}

void ItemPreviewWindow::ForgetGif() {
  stepper_.reset();  // before the frames it steps
  gif_.reset();
}

void ItemPreviewWindow::ResumeGif() {
  // Nothing to do without a GIF, with the timer already running, or once the preview has been
  // closed.
  if (!stepper_ || gifTimerRunning_ || !IsWindowVisible(Handle())) return;
  const ItemSetting* item = SelectedItem();
  if (!item) return;
  // The label may have moved: the frames go over a new base, the one on the
  // screen at once, and the animation goes on from where it stopped (a frame
  // that holds for good stays).
  BuildGifFrameBase(*item);
  if (gifShownFrame_ >= 0) DrawGifFrame(gifShownFrame_);
  if (stepper_->NextFrame()) {
    SetTimer(Handle(), kGifTimer, kGifFirstTickMs, nullptr);
    gifTimerRunning_ = true;
  }
}

// --- toolbar and menu commands ---------------------------------------------------

void ItemPreviewWindow::ShowStep(std::optional<size_t> index) {
  // No index means there is no item to step to, and the preview stays as it is.
  if (!index) return;
  if (selection_.set) selection_.set(*index);
  ShowItemPreview();
}

void ItemPreviewWindow::CmdPrevious() {
  ShowStep(PreviousItem(selection_.get(), host_->Session().Pages().media.size()));
}

void ItemPreviewWindow::CmdNext() { ShowStep(NextItem(selection_.get(), host_->Session().Pages().media.size())); }

// Stores the time typed in the toolbar. With the project at 5 seconds, 5 is stored as -1 and 7 as
// 7. Videos are passed over, since the duration belongs to still pictures.
void ItemPreviewWindow::CmdDuration(int seconds) {
  ItemSetting* item = SelectedItem();
  if (!item || showingVideo_) return;
  const ProjectPages& pages = host_->Session().Pages();
  // The project's own time stores -1, so the item follows later changes of it.
  host_->Session().ChangeLists("Duration", [&] {
    item->imageDuration = static_cast<double>(seconds) == pages.seconds ? -1 : seconds;
  });
}

// Remembers whether the toolbar was showing, for RestoreChrome. The two must come in pairs: a
// second hide before the restore would record the toolbar as hidden and it would not come back.
void ItemPreviewWindow::HideChrome() {
  ShowWindow(close_, SW_HIDE);
  toolbarWasVisible_ = toolbar_.Visible();
  toolbar_.Hide();
}

void ItemPreviewWindow::RestoreChrome() {
  ShowWindow(close_, SW_SHOW);
  if (toolbarWasVisible_ && mode_ == Mode::kItem) toolbar_.ShowWithoutActivation();
}

void ItemPreviewWindow::OpenProperties(PropertiesTab tab) {
  if (!SelectedItem()) return;
  // Ends the drag before HideChrome, because EndDrag restores what OnLButtonDown hid and a hide of
  // our own must follow that.
  EndDrag(false);
  HideChrome();
  StopGif();
  host_->ShowItemProperties(tab);
  // The preview may have been closed while the properties were open; then neither the toolbar nor
  // the animation may come back.
  if (!IsWindowVisible(Handle())) return;
  RestoreChrome();
  ResumeGif();
  // The properties window gave the activation back to the main window behind.
  SetForegroundWindow(Handle());
  SetFocus(Handle());
}

void ItemPreviewWindow::OnContextMenu(HWND, POINT at) {
  if (mode_ != Mode::kItem || dragging_) return;
  // A menu asked for from the keyboard comes with -1, -1 for its point and opens in the middle of
  // the screen.
  if (at.x == -1 && at.y == -1) at = {origin_.x + screenW_ / 2, origin_.y + screenH_ / 2};
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kMenuPrevious, L"&Previous");
  AppendMenuW(menu, MF_STRING, kMenuNext, L"&Next");
  AppendMenuW(menu, MF_STRING, kMenuLabel, L"&Label...");
  AppendMenuW(menu, MF_STRING, kMenuSizeAndPosition, L"&Size and Position...");
  // A video has no image options, so its menu leaves the entry out.
  if (!showingVideo_) AppendMenuW(menu, MF_STRING, kMenuImageOptions, L"&Image Options...");
  AppendMenuW(menu, MF_STRING, kMenuShowToolbar, L"Show &Toolbar");
  // The choice is returned here and not sent as a command, so OnCommand does not see these ids.
  const UINT chosen =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuPrevious: CmdPrevious(); break;
    case kMenuNext: CmdNext(); break;
    case kMenuLabel: OpenProperties(PropertiesTab::kLabel); break;
    case kMenuSizeAndPosition: OpenProperties(PropertiesTab::kLastShownSizeInsteadOfLabel); break;
    case kMenuImageOptions: OpenProperties(PropertiesTab::kImage); break;
    case kMenuShowToolbar: toolbar_.ShowWithoutActivation(); break;
    default: break;
  }
  // Under Wine the end of a menu can leave the cursor's confinement window in
  // place without its grab, and it then swallows every click; confining and
  // freeing the cursor once, when the window is active again, sets the
  // confinement up anew.
  PostMessageW(Handle(), kRenewCursorClip, 0, 0);
}

// --- dragging the label ----------------------------------------------------------

bool ItemPreviewWindow::OverLabel(POINT at) const {
  // The point is in client coordinates. The window covers the monitor and the picture starts at
  // its corner, so they are the picture's coordinates too.
  return mode_ == Mode::kItem && labelRect_ && labelRect_->Contains(at.x, at.y);
}

bool ItemPreviewWindow::OnSetCursor(HWND under, int hitTest, UINT) {
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(Handle(), &at);
  // While dragging, the move cursor stays even when the pointer has left the label's old place.
  // Over a child such as the Close button the default handling chooses.
  if (under == Handle() && hitTest == HTCLIENT && (dragging_ || OverLabel(at))) {
    SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
    return true;
  }
  return DefaultHandling() != 0;
}

// Moves the label by as much as the pointer has moved since the press. A label at 100,100 to
// 300,140 pressed at 150,120 and held at 200,110 lands at 150,90 to 350,130. Needs labelRect_,
// which a press on the label has ensured.
Rect ItemPreviewWindow::DroppedLabel() const {
  return labelRect_->Offset(pointerAt_.x - pressedAt_.x, pointerAt_.y - pressedAt_.y);
}

// Shows the label's outline place and the anchor point it would take there. EndDrag uses the same
// LabelDropFor, so what is marked during the drag is what the release stores.
void ItemPreviewWindow::UpdateDragMarks() {
  const Rect dropped = DroppedLabel();
  const LabelDrop drop = LabelDropFor(dropped, screenW_, screenH_);
  const win::WindowDc dc(Handle());
  marks_.Show(dc.Get(), shown_, dropped, LabelAnchorPoint(drop.position, screenW_, screenH_));
}

void ItemPreviewWindow::OnLButtonDown(POINT at, UINT) {
  if (!OverLabel(at) || dragging_) return;
  HideChrome();
  // A frame drawn during the drag would paint over the marks; EndDrag resumes the animation.
  StopGif();
  dragging_ = true;
  pressedAt_ = at;
  pointerAt_ = at;
  // Keeps the moves and the release coming to this window wherever the pointer goes.
  SetCapture(Handle());
  UpdateDragMarks();
}

void ItemPreviewWindow::OnMouseMove(POINT at, UINT) {
  // Windows can send a move message without any movement; redrawing the marks for it would be
  // wasted.
  if (!dragging_ || (at.x == pointerAt_.x && at.y == pointerAt_.y)) return;
  pointerAt_ = at;
  UpdateDragMarks();
}

void ItemPreviewWindow::OnLButtonUp(POINT at, UINT) {
  if (!dragging_) return;
  // The release may lie further on than the last move reported, and the drop counts from here.
  pointerAt_ = at;
  EndDrag(true);
}

// Ends a drag, storing the new place if drop is set and leaving the item unchanged otherwise.
// Without a drag it does nothing, so the other methods call it without asking.
void ItemPreviewWindow::EndDrag(bool drop) {
  if (!dragging_) return;
  // Cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED, which would
  // otherwise end the drag a second time.
  dragging_ = false;
  {
    const win::WindowDc dc(Handle());
    // Needs shown_ as it was when the marks were drawn, so it comes before ComposeLabel replaces
    // that bitmap.
    marks_.Erase(dc.Get(), shown_);
  }
  if (GetCapture() == Handle()) ReleaseCapture();
  ItemSetting* item = SelectedItem();
  if (drop && item && labelRect_) {
    // Even a click without a move takes the position its place belongs to.
    const LabelDrop placed = LabelDropFor(DroppedLabel(), screenW_, screenH_);
    host_->Session().ChangeLists("Move Label", [&] {
      item->labelPosition = placed.position;
      item->labelSpacingX = placed.spacing_x;
      item->labelSpacingY = placed.spacing_y;
    });
    // Composes from itemPicture_, so the label disappears from its old place. For a GIF, ResumeGif
    // below then builds a new base with the label moved.
    ComposeLabel(*item);
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
  }
  RestoreChrome();
  ResumeGif();
}

// The second press of a double-click arrives as this message in place of another button-down, so
// it starts no drag. The first click has by then run through OnLButtonDown and OnLButtonUp.
void ItemPreviewWindow::OnLButtonDoubleClick(POINT at, UINT) {
  if (!OverLabel(at)) return;
  EndDrag(false);
  OpenProperties(PropertiesTab::kLabel);
}

}  // namespace gd
