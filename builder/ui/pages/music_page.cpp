/*
 * Runs the page that edits the screensaver's playlist and plays single entries from it. The
 * session's vector of paths is the only copy of the list: each command changes it, then Refill
 * rebuilds the list box from it and the project is marked modified. The selection lives in the
 * list box alone, as an index into that vector, so commands that shift entries set it again after
 * Refill. Playing goes through the host's shared player.
 */
#include "builder/ui/pages/music_page.h"

#include <algorithm>

#include "builder/project/missing_files.h"
#include "builder/ui/art/art_ids.h"
#include "builder/ui/session/file_filters.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/session/remembered_folders.h"
#include "media/media_player.h"
#include "package/utf8_text.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// Lengths at 96 DPI.
constexpr int kColumnWidth = 112;
constexpr int kGap = 8;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kCheckHeight = 20;
constexpr int kIconSize = 16;

constexpr char kFileDoesNotExist[] = "Specified file does not exist.";

}  // namespace

// A reference into the session, so changes made through it are changes to the project itself.
std::vector<std::string>& MusicPage::Playlist() { return Host().Session().Pages().music; }

bool MusicPage::OnInitDialog() {
  list_.AttachDlgItem(Handle(), IDC_MUSIC_LIST);
  listHook_.Attach(Item(IDC_MUSIC_LIST), [this](UINT msg, WPARAM wp, LPARAM lp) { return ListMessage(msg, wp, lp); });
  // Comes before ProjectReplaced because Refill scales the list's scroll width by dpi_. The list
  // box is attached before both.
  SetDpi(win::WindowDpi(Handle()));
  ProjectReplaced();
  return true;
}

void MusicPage::SetDpi(UINT dpi) {
  dpi_ = dpi;
  const int ids[] = {IDC_MUSIC_UP, IDC_MUSIC_DOWN, IDC_MUSIC_PLAY, IDC_MUSIC_STOP};
  const int pictures[] = {IDI_BUTTON_UP, IDI_BUTTON_DOWN, IDI_BUTTON_PLAY, IDI_BUTTON_STOP};
  // The two arrays are paired by position. The icons stay in icons_ because the buttons only
  // borrow their handles.
  for (size_t i = 0; i < std::size(ids); ++i) {
    icons_[i] = ProgramIcon(pictures[i], IDI_APPLICATION, win::ScaleForDpi(kIconSize, dpi));
    SendDlgItemMessageW(Handle(), ids[i], BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons_[i].get()));
  }
  RECT client{};
  GetClientRect(Handle(), &client);
  OnSize(client.right, client.bottom);
}

// The check box sits at the bottom under the list, and the buttons fill the right column. At 96
// DPI a page 300 high puts the check box at 280 and gives the list a height of 272.
void MusicPage::OnSize(int width, int height) {
  const auto s = [this](int length) { return win::ScaleForDpi(length, dpi_); };
  const int column = s(kColumnWidth);
  const int columnLeft = width - column;
  const int listWidth = std::max(0, columnLeft - s(kGap));
  const int checkTop = height - s(kCheckHeight);
  SetWindowPos(Item(IDC_MUSIC_LIST), nullptr, 0, 0, listWidth, std::max(0, checkTop - s(kGap)),
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(Item(IDC_MUSIC_ALLOW_OWN), nullptr, 0, checkTop, listWidth, s(kCheckHeight),
               SWP_NOZORDER | SWP_NOACTIVATE);
  int top = 0;
  const auto place = [&](int id, int left, int w) {
    SetWindowPos(Item(id), nullptr, left, top, w, s(kButtonHeight), SWP_NOZORDER | SWP_NOACTIVATE);
  };
  for (int id : {IDC_MUSIC_ADD, IDC_MUSIC_REMOVE, IDC_MUSIC_REMOVE_ALL}) {
    place(id, columnLeft, column);
    top += s(kButtonHeight) + s(kButtonGap);
  }
  const int half = (column - s(kButtonGap)) / 2;
  place(IDC_MUSIC_UP, columnLeft, half);
  // Placed from the right edge, so a pixel lost in halving goes into the gap.
  place(IDC_MUSIC_DOWN, width - half, half);
  top += s(kButtonHeight) + s(kButtonGap);
  place(IDC_MUSIC_PLAY, columnLeft, half);
  place(IDC_MUSIC_STOP, width - half, half);
}

void MusicPage::ProjectReplaced() {
  // Before the window exists there is nothing to fill; OnInitDialog calls this again.
  if (!Handle()) return;
  SetChecked(IDC_MUSIC_ALLOW_OWN, Host().Session().Pages().edited.allowUserPlaylist);
  Refill();
  UpdateButtons();
}

// Clearing the box loses the selection, so it is noted first and put back by position. After a
// removal or a move that position may hold another entry, and the caller selects anew.
void MusicPage::Refill() {
  const HWND box = list_.Handle();
  const std::optional<size_t> selected = Selection();
  // Drawing is off while the rows are replaced, which avoids flicker; the InvalidateRect at the
  // end then paints them once.
  SendMessageW(box, WM_SETREDRAW, FALSE, 0);
  list_.Clear();
  // The full path shows; the list scrolls sideways for a long one.
  for (const std::string& path : Playlist()) list_.AddItem(path);
  list_.FitScrollWidth(win::ScaleForDpi(8, dpi_));
  SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  Select(selected);
  InvalidateRect(box, nullptr, TRUE);
}

std::optional<size_t> MusicPage::Selection() const {
  const int selected = list_.Selected();
  if (selected < 0) return std::nullopt;
  return static_cast<size_t>(selected);
}

// An index past the end clears the selection instead of failing, as happens in Refill when the
// selected last entry has been removed.
void MusicPage::Select(std::optional<size_t> index) {
  const bool valid = index && *index < Playlist().size();
  list_.Select(valid ? static_cast<int>(*index) : -1);
}

// Claims Enter from the dialog, which would otherwise press its default button, so that it arrives
// below as a key and plays the entry. An empty result leaves the message to the list box.
std::optional<LRESULT> MusicPage::ListMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_GETDLGCODE && lp && reinterpret_cast<const MSG*>(lp)->message == WM_KEYDOWN &&
      reinterpret_cast<const MSG*>(lp)->wParam == VK_RETURN) {
    return listHook_.CallControl(msg, wp, lp) | DLGC_WANTMESSAGE;
  }
  if (msg != WM_KEYDOWN) return std::nullopt;
  if (wp == VK_DELETE) {
    CmdRemove();
    return 0;
  }
  if (wp == VK_RETURN) {
    CmdPlay();
    return 0;
  }
  return std::nullopt;
}

void MusicPage::OnCommand(int id, int code) {
  if (id == IDC_MUSIC_LIST) {
    if (code == LBN_SELCHANGE) SelectionChanged();
    return;
  }
  if (code != BN_CLICKED) {
    DefaultHandling();
    return;
  }
  switch (id) {
    case IDC_MUSIC_ADD: CmdAdd(); break;
    case IDC_MUSIC_REMOVE: CmdRemove(); break;
    case IDC_MUSIC_REMOVE_ALL: CmdRemoveAll(); break;
    case IDC_MUSIC_UP: CmdMove(true); break;
    case IDC_MUSIC_DOWN: CmdMove(false); break;
    case IDC_MUSIC_PLAY: CmdPlay(); break;
    case IDC_MUSIC_STOP: Host().Player().Close(); break;
    case IDC_MUSIC_ALLOW_OWN:
      Host().Session().Pages().edited.allowUserPlaylist = Checked(IDC_MUSIC_ALLOW_OWN);
      Host().Session().MarkModified();
      break;
    default: DefaultHandling(); break;
  }
}

// Does not mark the project modified; CmdAdd does that after the call.
void MusicPage::Append(const std::vector<std::string>& paths) {
  Playlist().insert(Playlist().end(), paths.begin(), paths.end());
  Refill();
  UpdateButtons();
}

void MusicPage::CmdAdd() {
  win::OpenFileArgs args;
  args.owner = GetAncestor(Handle(), GA_ROOT);
  args.filters = win::MusicFileFilters();
  args.multiple = true;
  const std::vector<std::string> chosen = win::OpenFiles(args, Host().Folders().For(FileDialogKind::kOpenMusic));
  if (!chosen.empty()) {
    Append(chosen);
    Host().Session().MarkModified();
  }
  UpdateButtons();
}

void MusicPage::CmdRemove() {
  const std::optional<size_t> selected = Selection();
  if (!selected || *selected >= Playlist().size()) return;
  Playlist().erase(Playlist().begin() + static_cast<std::ptrdiff_t>(*selected));
  Refill();
  // The entry that moved up into the gap is selected, or the new last one: removing index 2 of 3
  // entries selects min(2, 1) = 1.
  if (!Playlist().empty()) Select(std::min(*selected, Playlist().size() - 1));
  Host().Session().MarkModified();
  UpdateButtons();
}

void MusicPage::CmdRemoveAll() {
  Playlist().clear();
  Refill();
  Host().Session().MarkModified();
  UpdateButtons();
}

void MusicPage::CmdMove(bool up) {
  const std::optional<size_t> selected = Selection();
  if (!selected) return;
  const size_t from = *selected;
  // The first entry cannot go up nor the last one down. Returning here also leaves the project
  // unmodified.
  if (up ? from == 0 : from + 1 >= Playlist().size()) return;
  const size_t to = up ? from - 1 : from + 1;
  std::swap(Playlist()[from], Playlist()[to]);
  Refill();
  // Refill put the selection back at the old position, so it is moved along with the entry.
  // Repeated clicks then carry the same entry further.
  Select(to);
  Host().Session().MarkModified();
}

void MusicPage::CmdPlay() {
  const std::optional<size_t> selected = Selection();
  if (!selected) return;
  const std::string& path = Playlist()[*selected];
  if (!PathExists(path)) {
    Host().Ask(kFileDoesNotExist, MB_OK | MB_ICONERROR);
    return;
  }
  MediaPlayer& player = Host().Player();
  // Whatever the shared player had open is closed before it gets the new file name.
  player.Close();
  try {
    player.SetFileName(WideFromUtf8(path));
    player.Open();
    player.Play();
  } catch (const MediaError&) {
    // A file the system cannot play stays silent; the list is unchanged.
  }
}

// Asks about an entry only when its file is gone. No and Cancel both leave it in the list.
void MusicPage::SelectionChanged() {
  const std::optional<size_t> selected = Selection();
  if (!selected || PathExists(Playlist()[*selected])) return;
  if (Host().Ask(kMissingEntryQuestion, MB_YESNOCANCEL | MB_ICONQUESTION) == IDYES) CmdRemove();
}

void MusicPage::UpdateButtons() {
  const bool any = !Playlist().empty();
  for (int id : {IDC_MUSIC_REMOVE, IDC_MUSIC_REMOVE_ALL, IDC_MUSIC_UP, IDC_MUSIC_DOWN, IDC_MUSIC_PLAY, IDC_MUSIC_STOP}) {
    Enable(id, any);
  }
  // A playlist with entries gets a selected one, so the buttons enabled above have something to
  // act on.
  if (any && !Selection()) Select(0);
}

}  // namespace gd
