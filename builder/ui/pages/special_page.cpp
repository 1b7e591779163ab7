/*
 * Draws a small monitor with the screensaver's preview picture and lets the user choose that
 * picture's file. A changed path goes from the edit box into the project, then through
 * PreviewImageChanged and Show to a render queue; the queue's hook posts kScreenRendered to the
 * page, TakeRenderedScreen keeps a result that still fits, and OnDrawItem paints it. shownFile_,
 * shownValid_ and dpi_ say which result is wanted. Show requests a render only if renderer_
 * exists, so OnInitDialog creates it before filling the page.
 */
#include "builder/ui/pages/special_page.h"

#include <objbase.h>

#include "builder/ui/pages/monitor_picture.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/session/remembered_folders.h"
#include "builder/ui/preview/small_preview.h"
#include "package/utf8_text.h"
#include "winui/bitmap_paint.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// The monitor at 96 DPI: its screen is the display settings' preview area.
constexpr int kScreenWidth = 152;
constexpr int kScreenHeight = 112;
constexpr int kBezel = 12;
constexpr int kChin = 18;
constexpr int kNeckWidth = 36;
constexpr int kNeckHeight = 14;
constexpr int kFootWidth = 96;
constexpr int kFootHeight = 8;

const std::vector<win::FileFilter>& PictureFilters() {
  static const std::vector<win::FileFilter> kFilters{
      {"Images (*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png)", "*.gif;*.jpg;*.jpeg;*.bmp;*.tif;*.png"},
      {"GIF Images (*.gif)", "*.gif"},
      {"JPEG Images (*.jpg;*.jpeg)", "*.jpg;*.jpeg"},
      {"Bitmap Images (*.bmp)", "*.bmp"},
  };
  return kFilters;
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// The screen's picture was rendered beside the window.
constexpr UINT kScreenRendered = WM_APP + 1;

}  // namespace

SpecialPage::SpecialPage()
    : TabbedPage(Step::kSpecial, IDD_PAGE_SPECIAL, IDC_SPECIAL_TABS, TabLayout::kFixedWidth,
                 {{"Preview Image", win::TabPages::IdRange(IDC_SPECIAL_MONITOR, IDC_SPECIAL_NOTE)}}) {}

SpecialPage::~SpecialPage() { renderer_.reset(); }

bool SpecialPage::OnInitDialog() {
  TabbedPage::OnInitDialog();
  PreviewRenderQueue::Hooks hooks;
  // CoInitializeEx applies to the calling thread only, so COM is set up and released in the
  // thread's own hooks; the lower priority favours the window's thread.
  hooks.threadStarted = [] {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  };
  hooks.threadEnding = [] { CoUninitialize(); };
  hooks.render = [](const PreviewRenderQueue::Request& request) {
    return RenderThumbnailPicture(request.path, request.width, request.height);
  };
  const HWND page = Handle();
  // Posts instead of calling the page, so that screen_ is changed on the window's thread, the one
  // that paints it.
  hooks.resultReady = [page] { PostMessageW(page, kScreenRendered, 0, 0); };
  renderer_ = std::make_unique<PreviewRenderQueue>(std::move(hooks));
  Anchor(IDC_SPECIAL_FILE_LABEL, PageAnchors::kStretchRight);
  Anchor(IDC_SPECIAL_FILE, PageAnchors::kStretchRight);
  Anchor(IDC_SPECIAL_NOTE, PageAnchors::kStretchRight);
  // Must come before ProjectReplaced, which requests the first render at the size dpi_ gives.
  SetDpi(win::WindowDpi(Handle()));
  ProjectReplaced();
  return true;
}

void SpecialPage::SetDpi(UINT dpi) {
  TabbedPage::SetDpi(dpi);
  dpi_ = dpi;
  const auto s = [dpi](int length) { return win::ScaleForDpi(length, dpi); };
  // At 96 DPI this is 152 + 2 * 12 = 176 wide and 12 + 112 + 18 + 14 + 8 = 164 high. Each part is
  // scaled on its own, as in OnDrawItem, so that rounding agrees and the foot ends at the
  // control's edge.
  SetWindowPos(Item(IDC_SPECIAL_MONITOR), nullptr, 0, 0, s(kScreenWidth) + 2 * s(kBezel),
               s(kBezel) + s(kScreenHeight) + s(kChin) + s(kNeckHeight) + s(kFootHeight),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The picture is made again at the screen's new size.
  if (shownValid_) {
    // Show skips a file it already holds, so the flag is cleared to get a new render; at 144 DPI
    // it asks for 228 by 168 pixels.
    shownValid_ = false;
    Show(shownFile_);
  }
}

void SpecialPage::ProjectReplaced() {
  if (!Handle()) return;
  // SetText sends EN_CHANGE at once; showing_ keeps OnCommand from writing the path back and
  // marking the project modified.
  showing_ = true;
  SetText(IDC_SPECIAL_FILE, WideFromUtf8(Host().Session().Pages().edited.previewImage));
  showing_ = false;
  PreviewImageChanged();
}

void SpecialPage::OnCommand(int id, int code) {
  if (id == IDC_SPECIAL_FILE && code == EN_CHANGE) {
    if (showing_) return;
    Host().Session().Pages().edited.previewImage = Utf8FromWide(win::WindowText(Item(IDC_SPECIAL_FILE)));
    Host().Session().MarkModified();
    PreviewImageChanged();
    return;
  }
  if (id == IDC_SPECIAL_SELECT && code == BN_CLICKED) {
    CmdSelectImage();
    return;
  }
  DefaultHandling();
}

void SpecialPage::PreviewImageChanged() {
  // Forces a load even for an unchanged path, as the file behind it may differ now.
  shownValid_ = false;
  Show(Host().Session().Pages().edited.previewImage);
  // Without a preview picture this goes on from the blank screen to the media list's first item,
  // when that is a picture.
  UpdatePreview();
}

void SpecialPage::UpdatePreview() {
  if (!Handle()) return;
  const ProjectPages& pages = Host().Session().Pages();
  const MonitorPicture picture = ChooseMonitorPicture(pages.edited.previewImage, pages.media);
  switch (picture.source) {
    case MonitorPicture::Source::kPreviewImage: break;  // loaded when the path changed
    case MonitorPicture::Source::kFirstItem: Show(picture.file); break;
    case MonitorPicture::Source::kNothing: Show({}); break;
  }
}

// Loads `file` into the monitor, stretched to its screen; a blank screen for
// none or a file that cannot be read. The file shown is not loaded again.
void SpecialPage::Show(const std::string& file) {
  if (shownValid_ && file == shownFile_) return;
  shownFile_ = file;
  shownValid_ = true;
  // The old picture goes at once: the monitor is black until the new one arrives, and stays black
  // for a file that yields none.
  screen_.reset();
  if (!file.empty() && renderer_)
    renderer_->Render({file, win::ScaleForDpi(kScreenWidth, dpi_), win::ScaleForDpi(kScreenHeight, dpi_)});
  InvalidateRect(Item(IDC_SPECIAL_MONITOR), nullptr, FALSE);
}

void SpecialPage::TakeRenderedScreen() {
  // Results can arrive late: after a quick change from a.jpg to b.jpg, or a change of DPI, the
  // older render fails the comparison and is dropped.
  for (PreviewRenderQueue::Result& result : renderer_->TakeResults()) {
    // Only the file still shown, rendered for the screen's present size, lands.
    if (!shownValid_ || result.request.path != shownFile_ ||
        result.request.width != win::ScaleForDpi(kScreenWidth, dpi_) ||
        result.request.height != win::ScaleForDpi(kScreenHeight, dpi_))
      continue;
    screen_ = std::move(result.picture);
    InvalidateRect(Item(IDC_SPECIAL_MONITOR), nullptr, FALSE);
  }
}

INT_PTR SpecialPage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kScreenRendered) {
    TakeRenderedScreen();
    return TRUE;
  }
  return TabbedPage::DlgProc(msg, wp, lp);
}

void SpecialPage::CmdSelectImage() {
  win::OpenFileArgs args;
  args.owner = GetAncestor(Handle(), GA_ROOT);
  args.filters = PictureFilters();
  const std::vector<std::string> chosen = win::OpenFiles(args, Host().Folders().For(FileDialogKind::kOpenMedia));
  if (chosen.empty()) return;
  // The box's change takes the path into the project and loads the picture.
  SetText(IDC_SPECIAL_FILE, WideFromUtf8(chosen.front()));
}

bool SpecialPage::OnDrawItem(int id, const DRAWITEMSTRUCT& item) {
  if (id != IDC_SPECIAL_MONITOR) {
    DefaultHandling();
    return false;
  }
  const auto s = [this](int length) { return win::ScaleForDpi(length, dpi_); };
  const HDC dc = item.hDC;
  const RECT& all = item.rcItem;
  // Covers the area around the casing too, because Show and TakeRenderedScreen invalidate the
  // control without erasing it.
  FillRect(dc, &all, Tabs().BodyBrush());
  const int width = s(kScreenWidth) + 2 * s(kBezel);
  const int casingBottom = s(kBezel) + s(kScreenHeight) + s(kChin);
  const RECT casing{all.left, all.top, all.left + width, all.top + casingBottom};
  const HBRUSH casingBrush = CreateSolidBrush(RGB(64, 66, 72));
  const HGDIOBJ oldBrush = SelectObject(dc, casingBrush);
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  RoundRect(dc, casing.left, casing.top, casing.right, casing.bottom, s(10), s(10));
  const int centre = all.left + width / 2;
  // One pixel of overlap hides the casing's outline where the neck joins it.
  const RECT neck{centre - s(kNeckWidth) / 2, casing.bottom - 1, centre + s(kNeckWidth) / 2,
                  casing.bottom + s(kNeckHeight)};
  Fill(dc, neck, RGB(96, 98, 104));
  // The foot still gets the casing's brush and pen, as Fill selects nothing into the DC.
  RoundRect(dc, centre - s(kFootWidth) / 2, neck.bottom, centre + s(kFootWidth) / 2, neck.bottom + s(kFootHeight),
            s(6), s(6));
  // The brush must be out of the DC before it is deleted; the pen is a stock object and needs no
  // deletion.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(casingBrush);
  // A power light in the chin.
  const RECT light{casing.right - s(kBezel) - s(6), casing.bottom - s(kChin) / 2 - s(2), casing.right - s(kBezel),
                   casing.bottom - s(kChin) / 2 + s(2)};
  Fill(dc, light, RGB(80, 200, 120));

  const RECT screen{all.left + s(kBezel), all.top + s(kBezel), all.left + s(kBezel) + s(kScreenWidth),
                    all.top + s(kBezel) + s(kScreenHeight)};
  if (screen_) {
    win::PaintBitmap32(dc, screen.left, screen.top, *screen_);
  } else {
    Fill(dc, screen, RGB(0, 0, 0));
  }
  return true;
}

}  // namespace gd
