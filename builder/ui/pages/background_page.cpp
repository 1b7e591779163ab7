/*
 * Lets the user choose the colours, gradient and picture behind a show, and draws a small preview
 * of the outcome. Controls write straight into the open project's record, mark it modified and
 * then redraw whatever depends on the value; ProjectReplaced goes the other way and fills the
 * controls from the record. The showing_ flag separates the two directions, so filling the
 * controls is not taken for an edit. The gradient pictures and the preview are kept as bitmaps
 * that OnDrawItem paints, so a change must rebuild them before it shows.
 */
#include "builder/ui/pages/background_page.h"

#include <commctrl.h>

#include <algorithm>

#include "winui/colour_button.h"
#include "builder/ui/session/file_filters.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/session/remembered_folders.h"
#include "draw/gradient.h"
#include "package/utf8_text.h"
#include "winui/bitmap_paint.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// The background preview at 96 DPI.
constexpr int kPreviewWidth = 223;
constexpr int kPreviewHeight = 167;

Pixel32 SystemPixel(int index) { return ColorToPixel(static_cast<Color>(GetSysColor(index))); }


// A busy cursor while a picture of the screen's size is drawn.
class BusyCursor {
 public:
  // SetCursor returns the cursor it replaces; the destructor puts that one back, also when the
  // scope is left by an exception.
  BusyCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  ~BusyCursor() { SetCursor(previous_); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  HCURSOR previous_;
};

}  // namespace

BackgroundPage::BackgroundPage()
    : TabbedPage(Step::kBackground, IDD_PAGE_BACKGROUND, IDC_BG_TABS, TabLayout::kFixedWidth,
                 {{"Background Color", win::TabPages::IdRange(IDC_BG_GRADIENT_GROUP, IDC_BG_COLOR_FULL_PREVIEW)},
                  {"Background Image", win::TabPages::IdRange(IDC_BG_FILE_LABEL, IDC_BG_IMAGE_FULL_PREVIEW)}}) {}

BackgroundPage::~BackgroundPage() {
  if (tooltip_) DestroyWindow(tooltip_);
}

bool BackgroundPage::OnInitDialog() {
  TabbedPage::OnInitDialog();
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, nullptr, nullptr);
  if (tooltip_) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tool is named by the button's window handle, and the tooltip subclasses that button to
    // see its mouse messages, so the page has no messages to relay.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(Item(IDC_BG_SWAP));
    wchar_t text[] = L"Swap Colors";
    tool.lpszText = text;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  Anchor(IDC_BG_FILE, PageAnchors::kStretchRight);
  Anchor(IDC_BG_BROWSE, PageAnchors::kMoveRight);
  // The DPI must be known before ProjectReplaced, which makes the first drawings at that size. The
  // preview is still empty at this point, so SetDpi only places the controls.
  SetDpi(win::WindowDpi(Handle()));
  ProjectReplaced();
  return true;
}

void BackgroundPage::SetDpi(UINT dpi) {
  TabbedPage::SetDpi(dpi);
  // Stored before the row is placed and the pictures are redrawn, since both read dpi_.
  dpi_ = dpi;
  // At 192 DPI, twice the base of 96, the preview becomes 446 by 334 pixels.
  SetWindowPos(Item(IDC_BG_PREVIEW), nullptr, 0, 0, win::ScaleForDpi(kPreviewWidth, dpi),
               win::ScaleForDpi(kPreviewHeight, dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{};
  GetClientRect(Handle(), &client);
  PlaceGradientRow(client.right);
  // Drawn anew at the new size once the page has shown a project.
  if (!preview_.Empty()) ColoursChanged();
}

void BackgroundPage::OnSize(int width, int height) {
  TabbedPage::OnSize(width, height);
  PlaceGradientRow(width);
}

// The row keeps the pictures' size for the DPI unless the page is too narrow
// for it (a window kept inside a small screen): then the pictures shrink,
// still drawn at their own size.
void BackgroundPage::PlaceGradientRow(int pageWidth) {
  const RECT group = ItemRect(IDC_BG_GRADIENT_GROUP);
  const RECT rowRect = ItemRect(IDC_BG_GRADIENTS);
  const int inset = rowRect.left - group.left;
  // The inset between group and row is kept on both sides. With the group at 10, the row at 20 and
  // a page 400 wide, the inset is 10 and the row may take 400 - 10 - 20 = 370 pixels.
  const GradientRowLayout fitted = GradientRowLayout::Fitting(dpi_, pageWidth - group.left - 2 * inset);
  // Compared before row_ is overwritten. A resize that leaves the picture size alone needs no new
  // gradients.
  const bool resized = fitted.pictureSize != row_.pictureSize;
  row_ = fitted;
  SetWindowPos(Item(IDC_BG_GRADIENTS), nullptr, 0, 0, row_.Width(), row_.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The group is fitted round the row with a margin of 8 scaled pixels below it. At 96 DPI, a
  // group top of 10, a row top of 30 and a row height of 100 give 30 + 100 + 8 - 10 = 128.
  SetWindowPos(Item(IDC_BG_GRADIENT_GROUP), nullptr, 0, 0, row_.Width() + 2 * inset,
               rowRect.top + row_.Height() + win::ScaleForDpi(8, dpi_) - group.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // An empty preview means no project has been shown yet; ProjectReplaced draws the pictures then.
  if (resized && !preview_.Empty()) FillGradients();
}

BackgroundDescription BackgroundPage::Description() { return ProjectBackground(Host().Session().Pages()); }

void BackgroundPage::ProjectReplaced() {
  // Without a window there are no controls to fill. OnInitDialog calls this again once they exist.
  if (!Handle()) return;
  const ProjectRecord& edited = Host().Session().Pages().edited;
  // Setting the file box's text sends EN_CHANGE at once, from inside SetText. Without this flag
  // OnCommand would write the text back and mark a project modified that was merely opened.
  showing_ = true;
  SetChecked(IDC_BG_GRADIENT, edited.gradient);
  SetChecked(IDC_BG_RANDOM_GRADIENT, edited.randomGradient);
  SetChecked(IDC_BG_RANDOM_COLORS, edited.randomColor);
  SetChecked(IDC_BG_RANDOM_EACH, edited.randomForEachImage);
  SetText(IDC_BG_FILE, WideFromUtf8(edited.backgroundFile));
  SetChecked(IDC_BG_TILE, edited.backgroundTiled);
  SetChecked(IDC_BG_STRETCH, edited.backgroundStretched);
  SetChecked(IDC_BG_CENTER, edited.backgroundCentred);
  SetChecked(IDC_BG_DESKTOP, edited.desktopAsBackground);
  showing_ = false;
  EnableGradientParts();
  ColoursChanged();
}

void BackgroundPage::Changed() { Host().Session().MarkModified(); }

INT_PTR BackgroundPage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The hand cursor over the gradient pictures.
  if (msg == WM_SETCURSOR && reinterpret_cast<HWND>(wp) == Item(IDC_BG_GRADIENTS) && GradientUnderCursor() != 0) {
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    // A dialog procedure passes a message's result through DWLP_MSGRESULT. TRUE ends the cursor
    // handling here; otherwise the default would set the arrow again.
    SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  return TabbedPage::DlgProc(msg, wp, lp);
}

int BackgroundPage::GradientUnderCursor() const {
  const DWORD at = GetMessagePos();
  // The message position holds two signed 16-bit screen coordinates. On a monitor left of the
  // primary one x may be -100, which LOWORD alone would give as 65436; the cast to short restores
  // the sign.
  POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  ScreenToClient(Item(IDC_BG_GRADIENTS), &point);
  return row_.PictureAt(point.x, point.y);
}

void BackgroundPage::OnCommand(int id, int code) {
  ProjectRecord& edited = Host().Session().Pages().edited;
  // Takes a check box into the project setting it is given, and returns true only for a real
  // click, so a caller knows whether to redraw. The settings handled without a look at the result
  // do not touch the preview.
  const auto boxClicked = [&](bool& setting) {
    if (code != BN_CLICKED || showing_) return false;
    setting = Checked(id);
    Changed();
    return true;
  };
  switch (id) {
    case IDC_BG_GRADIENTS:
      // The second of two quick clicks arrives as a double click, so both codes choose a picture.
      // Number 0 means the click fell outside the pictures.
      if (code == STN_CLICKED || code == STN_DBLCLK) {
        if (const int n = GradientUnderCursor()) ChooseGradient(n);
      }
      return;
    case IDC_BG_COLOR1:
    case IDC_BG_COLOR2:
      if (code == BN_CLICKED) CmdPickColour(id);
      return;
    case IDC_BG_SWAP:
      if (code == BN_CLICKED) CmdSwapColours();
      return;
    case IDC_BG_GRADIENT:
      if (boxClicked(edited.gradient)) {
        EnableGradientParts();
        RedrawPreview();
      }
      return;
    case IDC_BG_RANDOM_GRADIENT: boxClicked(edited.randomGradient); return;
    case IDC_BG_RANDOM_COLORS: boxClicked(edited.randomColor); return;
    case IDC_BG_RANDOM_EACH: boxClicked(edited.randomForEachImage); return;
    case IDC_BG_DESKTOP: boxClicked(edited.desktopAsBackground); return;
    case IDC_BG_COLOR_FULL_PREVIEW:
    case IDC_BG_IMAGE_FULL_PREVIEW:
      if (code == BN_CLICKED) CmdFullPreview(id == IDC_BG_IMAGE_FULL_PREVIEW);
      return;
    case IDC_BG_FILE:
      // Runs for typing and for a path set by CmdBrowse alike, so the preview follows each change
      // of the text.
      if (code == EN_CHANGE && !showing_) {
        edited.backgroundFile = Utf8FromWide(win::WindowText(Item(IDC_BG_FILE)));
        Changed();
        RedrawPreview();
      }
      return;
    case IDC_BG_BROWSE:
      if (code == BN_CLICKED) CmdBrowse();
      return;
    case IDC_BG_TILE:
    case IDC_BG_STRETCH:
    case IDC_BG_CENTER:
      if (code == BN_CLICKED && !showing_) CmdImageLayout(id);
      return;
  }
  // Each case above returns, so only ids unknown to this page get here.
  DefaultHandling();
}

void BackgroundPage::ChooseGradient(int n) {
  ProjectPages& pages = Host().Session().Pages();
  // Clicking the gradient already chosen leaves the project unmodified. The number lies in the
  // pages, not in the edited record beside the colours.
  if (pages.gradientNum != n) {
    pages.gradientNum = n;
    Changed();
  }
  InvalidateRect(Item(IDC_BG_GRADIENTS), nullptr, FALSE);
  RedrawPreview();
}

void BackgroundPage::FillGradients() {
  const ProjectRecord& edited = Host().Session().Pages().edited;
  const int size = row_.pictureSize;
  for (int n = 1; n <= kGradientPictureCount; ++n) {
    // Gradient numbers start at 1 and the array at 0, so style 1 is kept in gradients_[0].
    Bitmap32& picture = gradients_[static_cast<size_t>(n - 1)];
    picture.SetSize(size, size);
    DrawGradient(picture, GradientStyle(n), static_cast<Color>(edited.backgroundColor1),
                 static_cast<Color>(edited.backgroundColor2), Rect{0, 0, size, size});
  }
  InvalidateRect(Item(IDC_BG_GRADIENTS), nullptr, FALSE);
}

// Colour 1 or 2, the gradient pictures made of them and the preview.
void BackgroundPage::ColoursChanged() {
  FillGradients();
  InvalidateRect(Item(IDC_BG_COLOR1), nullptr, FALSE);
  InvalidateRect(Item(IDC_BG_COLOR2), nullptr, FALSE);
  RedrawPreview();
}

void BackgroundPage::EnableGradientParts() {
  // Colour 2 and the random style belong to the gradient; they keep their values meanwhile.
  const bool gradient = Checked(IDC_BG_GRADIENT);
  Enable(IDC_BG_COLOR2_LABEL, gradient);
  Enable(IDC_BG_COLOR2, gradient);
  Enable(IDC_BG_RANDOM_GRADIENT, gradient);
}

void BackgroundPage::RedrawPreview() {
  // OnCommand and the DPI code can ask for a redraw, but there is nothing to draw for until the
  // page has its window.
  if (!Handle()) return;
  const int width = win::ScaleForDpi(kPreviewWidth, dpi_);
  const int height = win::ScaleForDpi(kPreviewHeight, dpi_);
  const BusyCursor busy;
  const Size size = Host().FullPreviewSize();
  // Rendered at the full preview's size and then scaled down, so the background picture keeps its
  // proportion to the screen and the small preview matches the large one. The image is included
  // whichever tab is open. This costs a screen-sized drawing per change, hence the busy cursor.
  Bitmap32 screen = RenderBackground(Description(), size.width, size.height, true);
  screen.SetFilter(ScaleFilter::kLinear);
  preview_.SetSize(width, height);
  preview_.DrawScaled(preview_.Bounds(), screen);
  InvalidateRect(Item(IDC_BG_PREVIEW), nullptr, FALSE);
}

void BackgroundPage::CmdPickColour(int id) {
  ProjectRecord& edited = Host().Session().Pages().edited;
  // A reference into the project record, so the assignment below stores the colour in whichever of
  // the two fields the button stands for.
  int32_t& colour = id == IDC_BG_COLOR1 ? edited.backgroundColor1 : edited.backgroundColor2;
  const std::optional<COLORREF> chosen = colours_.Pick(GetAncestor(Handle(), GA_ROOT), static_cast<COLORREF>(colour));
  // A cancelled dialog or the same colour again changes nothing and leaves the project unmodified.
  if (!chosen || static_cast<int32_t>(*chosen) == colour) return;
  colour = static_cast<int32_t>(*chosen);
  Changed();
  ColoursChanged();
}

void BackgroundPage::CmdSwapColours() {
  ProjectRecord& edited = Host().Session().Pages().edited;
  std::swap(edited.backgroundColor1, edited.backgroundColor2);
  Changed();
  ColoursChanged();
}

void BackgroundPage::CmdBrowse() {
  win::OpenFileArgs args;
  args.owner = GetAncestor(Handle(), GA_ROOT);
  args.filters = PictureFileFilters();
  const std::vector<std::string> chosen = win::OpenFiles(args, Host().Folders().For(FileDialogKind::kOpenBackground));
  // Nothing chosen: the box, and with it the project, keeps its present path.
  if (chosen.empty()) return;
  // The box's change takes the path into the project.
  SetText(IDC_BG_FILE, WideFromUtf8(chosen.front()));
}

void BackgroundPage::CmdImageLayout(int id) {
  ProjectRecord& edited = Host().Session().Pages().edited;
  // Writing all three from the one id keeps exactly one layout set. A click on Stretch gives
  // false, true, false, whatever was set before.
  edited.backgroundTiled = id == IDC_BG_TILE;
  edited.backgroundStretched = id == IDC_BG_STRETCH;
  edited.backgroundCentred = id == IDC_BG_CENTER;
  Changed();
  RedrawPreview();
}

void BackgroundPage::CmdFullPreview(bool withImage) {
  Bitmap32 screen;
  {
    // The inner block puts the old cursor back before the preview window opens; otherwise the wait
    // cursor would stay for as long as that call lasts.
    const BusyCursor busy;
    const Size size = Host().FullPreviewSize();
    screen = RenderBackground(Description(), size.width, size.height, withImage);
  }
  Host().ShowBackgroundPreview(std::move(screen));
}

bool BackgroundPage::OnDrawItem(int id, const DRAWITEMSTRUCT& item) {
  const ProjectRecord& edited = Host().Session().Pages().edited;
  switch (id) {
    case IDC_BG_GRADIENTS: DrawGradientRow(item); return true;
    case IDC_BG_COLOR1: win::DrawColourButton(item, static_cast<Color>(edited.backgroundColor1), dpi_); return true;
    case IDC_BG_COLOR2: win::DrawColourButton(item, static_cast<Color>(edited.backgroundColor2), dpi_); return true;
    case IDC_BG_PREVIEW:
      if (preview_.Empty()) {
        // Until the first preview is drawn, the area is filled like the tab body around it.
        FillRect(item.hDC, &item.rcItem, Tabs().BodyBrush());
      } else {
        win::PaintBitmap32(item.hDC, 0, 0, preview_);
      }
      return true;
  }
  DefaultHandling();
  return false;
}

void BackgroundPage::DrawGradientRow(const DRAWITEMSTRUCT& item) {
  // The row is put together in memory and painted in one step, so the pictures and the outline do
  // not flicker. The fill gives the gaps between pictures the tab body's colour.
  Bitmap32 row(row_.Width(), row_.Height(), ColorToPixel(static_cast<Color>(Tabs().BodyColour())));
  for (int n = 1; n <= kGradientPictureCount; ++n) {
    const Bitmap32& picture = gradients_[static_cast<size_t>(n - 1)];
    row.CopyRect(row_.Picture(n).left, row_.Picture(n).top, picture, picture.Bounds());
  }
  // The outline: a pen of whole pixels drawn inside the outline's square.
  const int chosen = Host().Session().Pages().gradientNum;
  // A number outside the range, such as 0, has no picture, so no outline is drawn.
  if (chosen >= 1 && chosen <= kGradientPictureCount) {
    const Rect o = row_.Outline(chosen);
    const int pen = row_.penWidth;
    const Pixel32 colour = SystemPixel(COLOR_HIGHLIGHT);
    // Four bars make the frame, with right and bottom edges exclusive. For an outline from 0 to 60
    // and a pen of 2, the top bar covers rows 0 and 1 and the bottom bar rows 58 and 59; the
    // corners are filled twice in the same colour.
    row.FillRect({o.left, o.top, o.right, o.top + pen}, colour);
    row.FillRect({o.left, o.bottom - pen, o.right, o.bottom}, colour);
    row.FillRect({o.left, o.top, o.left + pen, o.bottom}, colour);
    row.FillRect({o.right - pen, o.top, o.right, o.bottom}, colour);
  }
  win::PaintBitmap32(item.hDC, item.rcItem.left, item.rcItem.top, row);
}


}  // namespace gd
