/*
 * Runs the wizard page that edits the show's media. The list model holds the items and the
 * selection, and the list box is a blank set of rows that SyncListBox fits to it and DrawRow
 * paints from it. Commands change the model first, then the rows, then tell the host and mark the
 * project modified. Two background workers make the thumbnails and the small preview pictures, and
 * post messages to the window, which takes the results on its own thread in DlgProc. ShowPreview
 * decides between a playing video, a cached picture and a new render request, and starts by
 * clearing whatever was there.
 */
#include "builder/ui/pages/media_page.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "builder/compile/wic_picture_loader.h"
#include "builder/project/missing_files.h"
#include "builder/ui/art/art_ids.h"
#include "builder/ui/session/file_filters.h"
#include "builder/ui/frame_fonts.h"
#include "builder/ui/media_list/media_folder.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/session/remembered_folders.h"
#include "builder/ui/preview/small_preview.h"
#include "builder/ui/media_list/stock_thumbnails.h"
#include "media/media_player.h"
#include "media/video_still.h"
#include "package/media_kind.h"
#include "package/utf8_text.h"
#include "win/startup_clock.h"
#include "winui/bitmap_paint.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// Lengths at 96 DPI.
constexpr int kRowHeight = 57;
constexpr int kThumbnailMargin = 2;
constexpr int kTextLeft = 85;
constexpr int kTextMargin = 5;
constexpr int kPreviewWidth = 109;
constexpr int kPreviewHeight = 81;
constexpr int kColumnWidth = 112;
constexpr int kGap = 8;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kListEdgeForDrag = 10;
constexpr int kInfoGap = 4;
constexpr int kInfoHeight = 14;

// Thumbnails arrived from a loader thread; the small preview from its renderer.
constexpr UINT kThumbnailsArrived = WM_APP + 1;
constexpr UINT kPreviewRendered = WM_APP + 2;


// Pictures and videos at once: what a user adding media usually wants to see.
constexpr int kAllSupportedFilter = 6;

// Upper case makes the key the same for every spelling of a path, so C:\Pics\a.jpg and
// c:\pics\A.JPG share one cached picture. The conversion works in place on the counted length.
std::wstring CacheKey(const std::string& path) {
  std::wstring key = WideFromUtf8(path);
  CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
  return key;
}

// Both kinds of slash count, and the last one wins: C:\Pics/a.jpg gives a.jpg. A path without a
// slash is returned whole.
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The slash itself is left out: C:\Pics\a.jpg gives C:\Pics. A bare file name has no folder and
// gives an empty text.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Moves area.top down by one line after drawing, so calls in a row stack their lines. The line is
// cut off at the area's bottom. DT_NOPREFIX keeps an ampersand in a file name from turning into an
// underline.
void DrawLine(HDC dc, const std::string& text, RECT& area, int height) {
  RECT line{area.left, area.top, area.right, std::min<LONG>(area.top + height, area.bottom)};
  const std::wstring wide = WideFromUtf8(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &line,
            DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT | DT_TOP);
  area.top += height;
}

}  // namespace

MediaPage::MediaPage() : StepPage(Step::kMedia, IDD_PAGE_MEDIA) {}

// The order matters beyond the list: the loaders' hook also uses thumbnailsPosted_, which is
// declared after loaders_ and would be destroyed before it if the members were left to go by
// themselves.
MediaPage::~MediaPage() {
  // The workers stop before the list they work for goes.
  loaders_.reset();
  previewRenderer_.reset();
}

// The list exists only from OnInitDialog on. ProjectReplaced, ShowPreview, SelectedItem and
// SelectItem test list_ themselves because they can be reached earlier.
MediaList& MediaPage::List() { return *list_; }

// The list and both workers are made before SetDpi, because SetDpi ends in ShowPreview, which
// reads the list and may hand a request to the preview renderer.
bool MediaPage::OnInitDialog() {
  list_ = std::make_unique<MediaList>(Host().Session().Pages());
  ThumbnailLoaders::Hooks hooks;
  // One loader per core but the window's, below everything else the user runs.
  hooks.threadStarted = [] {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
    // COM is initialised per thread, so each worker does it for itself when it starts and undoes
    // it in threadEnding.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  };
  hooks.threadEnding = [] { CoUninitialize(); };
  hooks.makePicture = [](const std::string& path) {
    return RenderThumbnailPicture(path, kThumbnailWidth, kThumbnailHeight);
  };
  // The hooks take a copy of the window handle, so a worker needs nothing from the page object to
  // post its message. PostMessageW returns at once, and the worker does not wait for the window.
  const HWND page = Handle();
  hooks.resultReady = [this, page] {
    // One message for any number of results: the window empties the inbox at once.
    if (!thumbnailsPosted_.exchange(true)) PostMessageW(page, kThumbnailsArrived, 0, 0);
  };
  PreviewRenderQueue::Hooks previewHooks;
  // The selected item's preview is waited for: it goes before the thumbnails.
  previewHooks.threadStarted = [] {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  };
  // Copied here, before hooks is moved into the loaders below; after that move it could no longer
  // be relied on.
  previewHooks.threadEnding = hooks.threadEnding;
  previewHooks.render = [](const PreviewRenderQueue::Request& request) {
    return RenderSmallPreview(request.path, request.width, request.height);
  };
  previewHooks.resultReady = [page] { PostMessageW(page, kPreviewRendered, 0, 0); };
  previewRenderer_ = std::make_unique<PreviewRenderQueue>(std::move(previewHooks));
  loaders_ = std::make_unique<ThumbnailLoaders>(std::move(hooks));
  listHook_.Attach(Item(IDC_MEDIA_LIST), [this](UINT msg, WPARAM wp, LPARAM lp) { return ListMessage(msg, wp, lp); });
  SetDpi(win::WindowDpi(Handle()));
  UpdateButtons();
  return true;
}

// Renews everything that depends on the DPI: row height, fonts, icons, cached previews and the
// layout. The new dpi_ is stored first because OnSize and ShowPreview scale by it.
void MediaPage::SetDpi(UINT dpi) {
  dpi_ = dpi;
  boldFont_ = MessageFont(dpi, FontVariant{.bold = true});
  // With rows of one fixed height, index 0 sets the height of them all: 57 at 96 DPI, 114 at 192.
  SendDlgItemMessageW(Handle(), IDC_MEDIA_LIST, LB_SETITEMHEIGHT, 0, win::ScaleForDpi(kRowHeight, dpi));
  const int iconSize = win::ScaleForDpi(16, dpi);
  upIcon_ = ProgramIcon(IDI_BUTTON_UP, IDI_APPLICATION, iconSize);
  downIcon_ = ProgramIcon(IDI_BUTTON_DOWN, IDI_APPLICATION, iconSize);
  // The button only borrows the icon handle, so the page must keep the icon in its member for as
  // long as the button shows it.
  SendDlgItemMessageW(Handle(), IDC_MEDIA_UP, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(upIcon_.get()));
  SendDlgItemMessageW(Handle(), IDC_MEDIA_DOWN, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(downIcon_.get()));
  previewCache_.clear();  // rendered for the old size
  RECT client{};
  GetClientRect(Handle(), &client);
  // Called directly, since a new DPI changes the lengths even when the client area keeps its size.
  OnSize(client.right, client.bottom);
  ShowPreview();
}

// The button column has a fixed width at the right edge and the list takes the rest. At 96 DPI a
// page 500 wide puts the column at 388 and gives the list 380, which leaves the gap of 8.
void MediaPage::OnSize(int width, int height) {
  const auto s = [this](int length) { return win::ScaleForDpi(length, dpi_); };
  const int column = s(kColumnWidth);
  const int columnLeft = width - column;
  SetWindowPos(Item(IDC_MEDIA_LIST), nullptr, 0, 0, std::max(0, columnLeft - s(kGap)), height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  int top = 0;
  // Uses the current value of top, which the code around it moves on. Two calls without a step
  // between them therefore share one row, as the arrow buttons do.
  const auto place = [&](int id, int left, int w) {
    SetWindowPos(Item(id), nullptr, left, top, w, s(kButtonHeight), SWP_NOZORDER | SWP_NOACTIVATE);
  };
  for (int id : {IDC_MEDIA_ADD, IDC_MEDIA_ADD_FOLDER, IDC_MEDIA_REMOVE, IDC_MEDIA_REMOVE_ALL}) {
    place(id, columnLeft, column);
    top += s(kButtonHeight) + s(kButtonGap);
  }
  const int half = (column - s(kButtonGap)) / 2;
  place(IDC_MEDIA_UP, columnLeft, half);
  // Measured from the right edge, so a pixel lost in halving an odd width widens the gap between
  // the arrows and both outer edges stay flush with the column.
  place(IDC_MEDIA_DOWN, width - half, half);
  top += s(kButtonHeight) + s(kButtonGap);
  for (int id : {IDC_MEDIA_PROPERTIES, IDC_MEDIA_FULL_PREVIEW}) {
    place(id, columnLeft, column);
    top += s(kButtonHeight) + s(kButtonGap);
  }
  // The preview panel: the picture inside a one-pixel frame; a video's size and length below it.
  const int panelWidth = s(kPreviewWidth) + 2;
  SetWindowPos(Item(IDC_MEDIA_PREVIEW), nullptr, columnLeft + (column - panelWidth) / 2, top + s(kGap), panelWidth,
               s(kPreviewHeight) + 2, SWP_NOZORDER | SWP_NOACTIVATE);
  // At 96 DPI the buttons end at 217, so the line starts at 217 + 8 + 81 + 2 + 4 = 312 and needs a
  // page at least 326 high. On a lower page the control is hidden and DrawPreview paints the text
  // itself.
  const int infoTop = top + s(kGap) + s(kPreviewHeight) + 2 + s(kInfoGap);
  // On a page too short for the line (a small screen at a high DPI) it goes over the picture's foot.
  infoOverPreview_ = infoTop + s(kInfoHeight) > height;
  SetWindowPos(Item(IDC_MEDIA_PREVIEW_INFO), nullptr, columnLeft, infoTop, column, s(kInfoHeight),
               SWP_NOZORDER | SWP_NOACTIVATE | (infoOverPreview_ ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
  // The strip inside the picture may have come or gone with the new height, so the panel is
  // painted again.
  InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, FALSE);
}

// --- the list ---------------------------------------------------------------

void MediaPage::ProjectReplaced() {
  // Before the dialog exists there is nothing to refresh; OnInitDialog makes the list from the
  // session's pages.
  if (!list_) return;
  List().Reload();
  SyncListBox();
  loaders_->Start(List().Flags());
  // Passing false selects a first row without ShowPreview, which would ask about a missing file.
  // ShowPresentPreview then shows the row or clears the panel without a question.
  UpdateButtons(false);
  ShowPresentPreview();
}

// Follows a removal already made elsewhere, so unlike CmdRemove it does not itself mark the
// project modified or notify the host.
void MediaPage::RowsRemoved(const std::vector<size_t>& indices) {
  List().RowsRemoved(indices);
  SyncListBox();
  UpdateButtons(false);
  ShowPresentPreview();
}

void MediaPage::ShowPresentPreview() {
  // An opened project's missing files are asked about once, by the project's
  // own check: a missing one leaves the preview clear instead of asking again.
  const std::optional<size_t> selected = List().Selection();
  if (selected && PathExists(List().Path(*selected))) {
    ShowPreview();
  } else {
    ClearPreview();
  }
}

// Copies the model's row count and selection to the list box. Since the rows hold no data, a move
// or a changed label needs no change of rows, only the repaint at the end.
void MediaPage::SyncListBox() {
  const HWND box = Item(IDC_MEDIA_LIST);
  const auto rows = static_cast<int>(List().Count());
  int shown = static_cast<int>(SendMessageW(box, LB_GETCOUNT, 0, 0));
  if (shown != rows) {
    // The rows carry nothing of their own: the list model is drawn into them.
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    if (rows > shown) SendMessageW(box, LB_INITSTORAGE, static_cast<WPARAM>(rows - shown), 0);
    for (; shown < rows; ++shown) SendMessageW(box, LB_ADDSTRING, 0, 0);
    // Rows go from the end, so no index shifts: with 5 rows shown and 3 wanted, rows 4 and 3 are
    // deleted.
    for (; shown > rows; --shown) SendMessageW(box, LB_DELETESTRING, static_cast<WPARAM>(shown - 1), 0);
    SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  }
  const std::optional<size_t> selected = List().Selection();
  // The value -1 removes the selection. Setting it by message sends no LBN_SELCHANGE, so
  // SelectionChanged does not run and a caller that wants a new preview asks for it.
  SendMessageW(box, LB_SETCURSEL, selected ? static_cast<WPARAM>(*selected) : static_cast<WPARAM>(-1), 0);
  InvalidateRect(box, nullptr, TRUE);
}

bool MediaPage::OnDrawItem(int id, const DRAWITEMSTRUCT& item) {
  if (id == IDC_MEDIA_LIST) {
    DrawRow(item);
    return true;
  }
  if (id == IDC_MEDIA_PREVIEW) {
    DrawPreview(item);
    return true;
  }
  DefaultHandling();
  return false;
}

void MediaPage::DrawRow(const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  const RECT row = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const int background = selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
  FillRect(dc, &row, GetSysColorBrush(background));
  // Windows sends the item -1 to draw the focus in an empty list. An index past the model can come
  // while the box still has more rows than the list, before SyncListBox has run.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= List().Count()) {
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &row);
    return;
  }
  const size_t index = item.itemID;
  const auto s = [this](int length) { return win::ScaleForDpi(length, dpi_); };

  const RECT thumb{row.left + s(kThumbnailMargin), row.top + s(kThumbnailMargin),
                   row.left + s(kThumbnailMargin) + s(kThumbnailWidth),
                   row.top + s(kThumbnailMargin) + s(kThumbnailHeight)};
  // The picture is null while the item has none of its own, and the stock picture takes its place.
  const Thumbnail& thumbnail = List().ThumbnailAt(index);
  // Stock pictures are made at the list's DPI; the files' own are scaled up to it.
  win::PaintBitmap32Scaled(dc, thumb, thumbnail.picture ? *thumbnail.picture : StockThumbnailPicture(thumbnail.stock, dpi_));

  RECT text{row.left + s(kTextLeft), row.top + s(kTextMargin), row.right - s(kTextMargin),
            row.bottom - s(kTextMargin)};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Measured with the font the list box selected, before the bold one comes in, so all three lines
  // are spaced alike.
  const int lineHeight = metrics.tmHeight + s(2);
  const std::string& path = List().Path(index);
  const HGDIOBJ oldFont = SelectObject(dc, boldFont_.Get());
  DrawLine(dc, FileNameOf(path), text, lineHeight);
  // Back to the list's own font for the folder and the label, and so that the device context does
  // not keep hold of the page's bold font.
  SelectObject(dc, oldFont);
  DrawLine(dc, FolderOf(path), text, lineHeight);
  const std::string& label = List().Item(index).labelText;
  DrawLine(dc, label.empty() ? "(no title)" : label, text, lineHeight);
  // Last, because the focus rectangle is drawn by inverting pixels and the fill or the texts would
  // cover it.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &row);
}

// Sees the list box's messages before the control does. An empty result passes the message on; a
// value is the final answer, so cases that still need the control's own behaviour call CallControl
// first.
std::optional<LRESULT> MediaPage::ListMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Enter opens the item's properties instead of pressing a default button.
      if (lp && reinterpret_cast<const MSG*>(lp)->message == WM_KEYDOWN &&
          reinterpret_cast<const MSG*>(lp)->wParam == VK_RETURN) {
        return listHook_.CallControl(msg, wp, lp) | DLGC_WANTMESSAGE;
      }
      return std::nullopt;
    case WM_KEYDOWN:
      if (wp == VK_DELETE) {
        CmdRemove();
        return 0;
      }
      if (wp == VK_RETURN) {
        if (List().Selection()) Host().ShowItemProperties();
        return 0;
      }
      return std::nullopt;
    case WM_LBUTTONDOWN: {
      // The control gets the press first, so it sets the focus and the selection as usual. Only
      // then is the row under the pointer noted as the start of a possible drag.
      const LRESULT answer = listHook_.CallControl(msg, wp, lp);
      const LRESULT hit = SendMessageW(Item(IDC_MEDIA_LIST), LB_ITEMFROMPOINT, 0, lp);
      // The high word is nonzero for a point outside the client area. The comparison with Count
      // also keeps an empty list from starting a drag.
      if (HIWORD(hit) == 0 && LOWORD(hit) < List().Count()) dragSource_ = LOWORD(hit);
      return answer;
    }
    case WM_MOUSEMOVE: {
      if (!dragSource_ || !(wp & MK_LBUTTON)) return std::nullopt;
      // The row under the pointer's height, taken near the list's left edge.
      const int y = static_cast<short>(HIWORD(lp));
      // The signed height matters once the pointer leaves the list upwards: 0xFFFB is read as -5,
      // which counts as outside, and no row moves. The fixed left position lets the pointer stray
      // sideways during a drag.
      const LRESULT hit = SendMessageW(Item(IDC_MEDIA_LIST), LB_ITEMFROMPOINT, 0,
                                       MAKELPARAM(win::ScaleForDpi(kListEdgeForDrag, dpi_), static_cast<WORD>(y)));
      const auto target = static_cast<int>(LOWORD(hit));
      if (HIWORD(hit) == 0 && target != *dragSource_ && target < static_cast<int>(List().Count())) {
        List().Move(static_cast<size_t>(*dragSource_), static_cast<size_t>(target));
        List().Select(static_cast<size_t>(target));
        // The item moves while the button is still down, so its new row becomes the source of the
        // next step. Dragging from row 2 over 3 to 4 makes two moves.
        dragSource_ = target;
        SyncListBox();
        Changed();
      }
      // Kept from the list box, which would otherwise shift its own selection as the pointer moves
      // with the button held.
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_CAPTURECHANGED:
      // A lost capture ends the drag too, because the release of the button may then never reach
      // the list.
      dragSource_.reset();
      return std::nullopt;
    case WM_LBUTTONDBLCLK:
      // The control handles the click first so that the selection is up to date, and the 0 below
      // keeps it from being handled twice.
      listHook_.CallControl(msg, wp, lp);
      if (List().Selection()) Host().ShowItemProperties();
      return 0;
    default: return std::nullopt;
  }
}

// --- commands ---------------------------------------------------------------

void MediaPage::OnCommand(int id, int code) {
  if (id == IDC_MEDIA_LIST) {
    if (code == LBN_SELCHANGE) SelectionChanged();
    return;
  }
  if (id == IDC_MEDIA_PREVIEW) {
    if ((code == STN_CLICKED || code == STN_DBLCLK) && List().Selection()) Host().ShowFullPreview();
    return;
  }
  if (code != BN_CLICKED) {
    DefaultHandling();
    return;
  }
  switch (id) {
    case IDC_MEDIA_ADD: CmdAdd(); break;
    case IDC_MEDIA_ADD_FOLDER: CmdAddFolder(); break;
    case IDC_MEDIA_REMOVE: CmdRemove(); break;
    case IDC_MEDIA_REMOVE_ALL: CmdRemoveAll(); break;
    case IDC_MEDIA_UP: CmdMove(true); break;
    case IDC_MEDIA_DOWN: CmdMove(false); break;
    case IDC_MEDIA_PROPERTIES:
      if (List().Selection()) Host().ShowItemProperties();
      break;
    case IDC_MEDIA_FULL_PREVIEW:
      if (List().Selection()) Host().ShowFullPreview();
      break;
    default: DefaultHandling(); break;
  }
}

// Changes only the list and its rows. The caller marks the project modified and ends with
// FinishAdding; several calls may come before that one, and their paths are gathered for it.
void MediaPage::AddFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) List().Add(path);
  addedSinceFinish_.insert(addedSinceFinish_.end(), paths.begin(), paths.end());
  SyncListBox();
}

void MediaPage::AddFolder(const std::string& folder) { AddFiles(MediaFilesInFolder(folder)); }

void MediaPage::FinishAdding() {
  loaders_->Start(List().Flags());
  Host().MediaListChanged();
  UpdateButtons();
  // Emptied before the message box opens, so paths added after this point belong to the next call.
  const std::vector<std::string> added = std::exchange(addedSinceFinish_, {});
  if (const std::string message = MissingDecodersMessageHere(added); !message.empty())
    Host().Ask(message, MB_OK | MB_ICONINFORMATION);
}

void MediaPage::CmdAdd() {
  win::OpenFileArgs args;
  args.owner = GetAncestor(Handle(), GA_ROOT);
  args.filters = MediaFileFilters();
  args.filterIndex = kAllSupportedFilter;
  args.multiple = true;
  const std::vector<std::string> chosen = win::OpenFiles(args, Host().Folders().For(FileDialogKind::kOpenMedia));
  if (!chosen.empty() && PathExists(chosen.front())) {
    // Started after the dialog has closed, so the user's time in it is not counted.
    addClock_.emplace();
    AddFiles(chosen);
    Host().Session().MarkModified();
    FinishAdding();
  }
  UpdateButtons();
  if (addClock_) {
    // Paints the rows now. Otherwise the painting would wait for the message loop and the figure
    // would leave it out.
    UpdateWindow(Item(IDC_MEDIA_LIST));
    addClock_->Report("media_rows_shown");
  }
}

void MediaPage::CmdAddFolder() {
  const std::optional<std::string> folder = win::BrowseForFolder(
      GetAncestor(Handle(), GA_ROOT), "Browse", Host().Folders().FolderFor(FileDialogKind::kOpenMedia));
  if (!folder) return;
  AddFolder(*folder);
  Host().Session().MarkModified();
  FinishAdding();
}

void MediaPage::CmdRemove() {
  const std::optional<size_t> selected = List().Selection();
  if (!selected) return;
  List().Remove(*selected);
  SyncListBox();
  Host().MediaListChanged();
  Changed();
  UpdateButtons();
  // On an empty list UpdateButtons returns before it reaches the preview, so this call is what
  // clears the panel when the last item goes.
  ShowPreview();
}

void MediaPage::CmdRemoveAll() {
  List().RemoveAll();
  // Needed here because UpdateButtons leaves the preview alone once the list is empty.
  ClearPreview();
  SyncListBox();
  Host().MediaListChanged();
  Changed();
  UpdateButtons();
}

void MediaPage::CmdMove(bool up) {
  // A false answer means nothing moved, and then the project is not marked as modified.
  if (!(up ? List().MoveSelectedUp() : List().MoveSelectedDown())) return;
  SyncListBox();
  Host().MediaListChanged();
  Changed();
}

void MediaPage::Changed() { Host().Session().MarkModified(); }

// Also keeps the rule that a list with items has a selected one, which the other commands count
// on. With redrawPreview false the caller takes care of the preview.
void MediaPage::UpdateButtons(bool redrawPreview) {
  const bool any = !List().Empty();
  for (int id : {IDC_MEDIA_REMOVE, IDC_MEDIA_REMOVE_ALL, IDC_MEDIA_UP, IDC_MEDIA_DOWN, IDC_MEDIA_PROPERTIES,
                 IDC_MEDIA_FULL_PREVIEW}) {
    Enable(id, any);
  }
  if (!any) return;
  if (!List().Selection()) {
    List().Select(0);
    SyncListBox();
  }
  if (redrawPreview) ShowPreview();
}

// Carries the user's choice from the list box to the model; SyncListBox goes the other way.
void MediaPage::SelectionChanged() {
  const LRESULT selected = SendDlgItemMessageW(Handle(), IDC_MEDIA_LIST, LB_GETCURSEL, 0, 0);
  List().Select(selected == LB_ERR ? std::nullopt : std::optional<size_t>(static_cast<size_t>(selected)));
  ShowPreview();
}

// --- the small preview ------------------------------------------------------

void MediaPage::ClearPreview() {
  Host().Player().Close();
  if (video_) video_->Close();
  videoInPreview_ = false;
  preview_.reset();
  ShowVideoInfo(L"");
  InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, TRUE);
}

// The text goes to the control and is also kept, because DrawPreview paints it into the picture
// when the control is hidden.
void MediaPage::ShowVideoInfo(const std::wstring& text) {
  videoInfo_ = text;
  SetText(IDC_MEDIA_PREVIEW_INFO, text);
  if (infoOverPreview_) InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, FALSE);
}

// The player is made at the first video and reused. What happens after Open is driven by its
// handlers, which work on the page's current state.
void MediaPage::PlayVideoPreview(const std::string& path) {
  if (!video_) {
    video_ = std::make_unique<VideoPlayer>(VideoPlayer::Handlers{
        .opened =
            [this](int width, int height, MediaTime duration) {
              // Its size and length under the picture; the video inside the panel, one pixel in from each side.
              std::string info = std::to_string(width) + "x" + std::to_string(height);
              // A video without a length text shows its size alone, such as 640x480.
              if (const std::string length = VideoLengthText(duration); !length.empty()) info += ", " + length;
              ShowVideoInfo(WideFromUtf8(info));
              RECT area{};
              GetClientRect(Item(IDC_MEDIA_PREVIEW), &area);
              InflateRect(&area, -1, -1);
              video_->Place(Rect{area.left, area.top, area.right, area.bottom});
              // A player that draws by itself can start now. One that delivers frames starts when
              // its first frame has arrived.
              if (video_->DrawsItself()) video_->Play();
            },
        .failed = [] {},  // the picture stays black
        .frame =
            [this](const Bitmap32& frame) {
              // ClearPreview emptied preview_ before this video was opened, so an empty one marks
              // its first frame. Without that reset Play would not be called here.
              const bool first = !preview_;
              preview_ = std::make_shared<Bitmap32>(frame);
              InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, FALSE);
              if (first) video_->Play();
            },
        .ended = [] {},  // the last frame stays
    });
  }
  // Tells TakeRenderedPreviews to leave preview_ to the video's frames.
  videoInPreview_ = true;
  video_->Open(WideFromUtf8(path), true, Item(IDC_MEDIA_PREVIEW));
}

void MediaPage::Redraw() {
  SyncListBox();
  ShowPreview();
}

std::optional<size_t> MediaPage::SelectedItem() const {
  return list_ ? list_->Selection() : std::nullopt;
}

// An index past the end is ignored and the selection stays. The preview is not touched here.
void MediaPage::SelectItem(size_t index) {
  if (!list_ || index >= list_->Count()) return;
  list_->Select(index);
  SyncListBox();
}

void MediaPage::ShowPreview() {
  if (!list_) return;
  ClearPreview();
  const std::optional<size_t> selected = List().Selection();
  if (!selected) return;
  const std::string path = List().Path(*selected);
  if (!PathExists(path)) {
    // CmdRemove ends in ShowPreview again, so if the next selected file is missing too, the user
    // is asked about that one in turn.
    if (Host().Ask(kMissingEntryQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) CmdRemove();
    return;
  }
  try {
    if (MediaKindOf(path) == MediaKind::kVideo) {
      PlayVideoPreview(path);
      InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, TRUE);
      return;
    }
    // A cached picture shows at once. Otherwise the panel stays black until the rendered one comes
    // in through TakeRenderedPreviews; for a Flash movie nothing is requested.
    if (const auto cached = previewCache_.find(CacheKey(path)); cached != previewCache_.end()) {
      preview_ = cached->second;
    } else if (MediaKindOf(path) != MediaKind::kFlash) {
      // Rendered once per path, beside the window; it shows when it is ready.
      previewRenderer_->Render({path, win::ScaleForDpi(kPreviewWidth, dpi_), win::ScaleForDpi(kPreviewHeight, dpi_)});
    }
  } catch (...) {
    // A file that cannot be previewed leaves the picture as it was.
  }
  InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, TRUE);
}

// Results can come late, after the user has chosen another row or the DPI has changed, so each is
// checked against the present state before it is used.
void MediaPage::TakeRenderedPreviews() {
  const int width = win::ScaleForDpi(kPreviewWidth, dpi_);
  const int height = win::ScaleForDpi(kPreviewHeight, dpi_);
  for (PreviewRenderQueue::Result& result : previewRenderer_->TakeResults()) {
    // A picture rendered for another DPI is not kept.
    if (!result.picture || result.request.width != width || result.request.height != height) continue;
    // Stored even when another row is selected by now, so coming back to this one is immediate. A
    // failed render has no picture and is skipped above, so selecting the file again makes a new
    // request.
    previewCache_[CacheKey(result.request.path)] = result.picture;
    const std::optional<size_t> selected = List().Selection();
    if (selected && List().Path(*selected) == result.request.path && !videoInPreview_) {
      preview_ = result.picture;
      InvalidateRect(Item(IDC_MEDIA_PREVIEW), nullptr, TRUE);
    }
  }
}

void MediaPage::DrawPreview(const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  RECT area = item.rcItem;
  FrameRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
  InflateRect(&area, -1, -1);
  // Painting the inside would cover the video, so only the frame is drawn.
  if (video_ && video_->DrawsItself()) return;  // the system's player draws there
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (preview_) win::PaintBitmap32Scaled(dc, area, *preview_);
  if (infoOverPreview_ && !videoInfo_.empty()) {
    // The video's size and length on a dark strip at the picture's foot.
    RECT strip = area;
    // The maximum keeps the strip inside a picture that is lower than the line of text.
    strip.top = std::max(area.top, area.bottom - win::ScaleForDpi(kInfoHeight, dpi_));
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextW(dc, videoInfo_.c_str(), static_cast<int>(videoInfo_.size()), &strip,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
  }
}

// --- thumbnails -------------------------------------------------------------

INT_PTR MediaPage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kThumbnailsArrived) {
    TakeThumbnails();
    return TRUE;
  }
  if (msg == kPreviewRendered) {
    TakeRenderedPreviews();
    return TRUE;
  }
  return StepPage::DlgProc(msg, wp, lp);
}

void MediaPage::TakeThumbnails() {
  // Cleared before the results are taken. A result that arrives meanwhile then posts a new
  // message; if the flag were cleared afterwards, that result could lie unnoticed.
  thumbnailsPosted_ = false;
  const HWND box = Item(IDC_MEDIA_LIST);
  const auto top = static_cast<int>(SendMessageW(box, LB_GETTOPINDEX, 0, 0));
  RECT client{};
  GetClientRect(box, &client);
  const int rowHeight = std::max(1, win::ScaleForDpi(kRowHeight, dpi_));
  // The extra row covers one cut off at the bottom: a list 200 high with rows of 57 has 3 whole
  // rows and part of a fourth.
  const int visible = client.bottom / rowHeight + 1;
  for (ThumbnailResult& result : loaders_->TakeResults()) {
    // The path goes along with the index because rows may have moved or gone while the picture was
    // loading. No value means there is no row to repaint.
    const std::optional<size_t> row = List().PlaceThumbnail(result.index, result.path, std::move(result.thumbnail));
    // Only a row in view is repainted.
    if (row && static_cast<int>(*row) >= top && static_cast<int>(*row) <= top + visible) {
      RECT rect{};
      SendMessageW(box, LB_GETITEMRECT, *row, reinterpret_cast<LPARAM>(&rect));
      InvalidateRect(box, &rect, FALSE);
    }
  }
  // Ends the measurement CmdAdd began; the reset keeps later thumbnails from reporting again.
  if (addClock_ && List().AllThumbnailsArrived()) {
    addClock_->Report("media_thumbnails_arrived");
    addClock_.reset();
  }
}

}  // namespace gd
