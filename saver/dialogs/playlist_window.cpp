#include "saver/dialogs/playlist_window.h"

#include <commdlg.h>

#include <filesystem>

#include "package/utf8_text.h"
#include "saver/dialogs/dialog_ids.h"
#include "package/language_table.h"
#include "saver/music/playlist_store.h"
#include "saver/settings/registry_store.h"
#include "package/code_page_text.h"

namespace gd {

namespace {

// The open dialog's filter, "|" standing for the separating zeros.
constexpr wchar_t kMelodyFilter[] =
    L"Audio Files (*.mp3;*.m4a;*.aac;*.wma;*.wav;*.flac;*.mid)|*.mp3;*.m4a;*.aac;*.wma;*.wav;*.flac;*.mid|MIDI Files (*.mid)|*.mid|MP3 Files (*.mp3)|*.mp3|"
    L"AAC Audio (*.m4a;*.aac)|*.m4a;*.aac|FLAC Audio (*.flac)|*.flac|Wave Files (*.wav)|*.wav|"
    L"Windows Media Audio (*wma)|*wma|";

// The arrows and the play and stop signs of the picture buttons.
void DrawPictureButton(const DRAWITEMSTRUCT& item) {
  RECT r = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  const bool enabled = !(item.itemState & ODS_DISABLED);
  HBRUSH brush = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, h = 4;
  POINT shape[4];
  int points = 3;
  switch (item.CtlID) {
    case IDC_MELODY_UP: shape[0] = {cx - h, cy + h / 2}; shape[1] = {cx + h, cy + h / 2}; shape[2] = {cx, cy - h / 2 - 1}; break;
    case IDC_MELODY_DOWN: shape[0] = {cx - h, cy - h / 2}; shape[1] = {cx + h, cy - h / 2}; shape[2] = {cx, cy + h / 2 + 1}; break;
    case IDC_PLAY: shape[0] = {cx - h / 2, cy - h}; shape[1] = {cx - h / 2, cy + h}; shape[2] = {cx + h / 2 + 1, cy}; break;
    default:
      shape[0] = {cx - h + 1, cy - h + 1}; shape[1] = {cx + h - 1, cy - h + 1};
      shape[2] = {cx + h - 1, cy + h - 1}; shape[3] = {cx - h + 1, cy + h - 1};
      points = 4;
  }
  HRGN region = CreatePolygonRgn(shape, points, WINDING);
  FillRgn(item.hDC, region, brush);
  DeleteObject(region);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&r, -3, -3);
    DrawFocusRect(item.hDC, &r);
  }
}

}  // namespace

PlaylistWindow::PlaylistWindow(std::string screensaverName) : name_(std::move(screensaverName)) {}

void PlaylistWindow::LoadPlaylist() {
  melodies_.clear();
  selected_ = -1;
  if (const auto store = RegistryStore::Create(SettingsKeyPath(name_) + kPlayListSubkey)) {
    for (std::string& entry : ReadOwnPlaylist(*store)) {
      if (!entry.empty()) melodies_.push_back(std::move(entry));
    }
  }
  if (Handle()) FillList();
}

void PlaylistWindow::SavePlaylist() {
  if (auto store = RegistryStore::Create(SettingsKeyPath(name_) + kPlayListSubkey)) WriteOwnPlaylist(*store, melodies_);
}

bool PlaylistWindow::OnInitDialog() {
  SetWindowTextW(Handle(), WideFromCodePage(Translate("My Playlist")).c_str());
  SetText(IDC_MELODY_ADD, WideFromCodePage(Translate("Add")));
  SetText(IDC_MELODY_DELETE, WideFromCodePage(Translate("Remove")));
  SetText(IDC_MELODY_DEL_ALL, WideFromCodePage(Translate("Remove All")));
  SetText(IDC_SOUND_PREVIEW, WideFromCodePage(Translate("Sound Preview")));
  SetText(IDOK, WideFromCodePage(Translate("Close")));
  FillList();
  return true;
}

void PlaylistWindow::FillList() {
  HWND list = Item(IDC_MELODIES);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  int widest = 0;
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  for (const std::string& melody : melodies_) {
    const std::wstring text = WideFromUtf8(melody);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageW(list, LB_SETHORIZONTALEXTENT, widest + 8, 0);
  Select(selected_);
  UpdateButtons();
}

int PlaylistWindow::Selected() const {
  return static_cast<int>(SendDlgItemMessageW(Handle(), IDC_MELODIES, LB_GETCURSEL, 0, 0));
}

void PlaylistWindow::Select(int index) {
  selected_ = index;
  SendDlgItemMessageW(Handle(), IDC_MELODIES, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void PlaylistWindow::UpdateButtons() {
  const bool any = !melodies_.empty();
  if (any && Selected() < 0) Select(0);
  for (int id : {IDC_MELODY_DELETE, IDC_MELODY_DEL_ALL, IDC_MELODY_UP, IDC_MELODY_DOWN, IDC_PLAY, IDC_STOP})
    Enable(id, any);
}

void PlaylistWindow::OnAddMelody() {
  std::wstring filter = kMelodyFilter;
  for (wchar_t& c : filter) {
    if (c == L'|') c = L'\0';
  }
  std::wstring files(32768, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = Handle();
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = files.data();
  ofn.nMaxFile = static_cast<DWORD>(files.size());
  ofn.lpstrInitialDir = openFolder_.empty() ? nullptr : openFolder_.c_str();
  ofn.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&ofn)) return;

  // One file: its full path. Several: the folder, then each name, each ending in a zero.
  std::vector<std::wstring> parts;
  for (const wchar_t* at = files.c_str(); *at; at += wcslen(at) + 1) parts.emplace_back(at);
  if (parts.empty()) return;
  if (parts.size() == 1) {
    melodies_.push_back(Utf8FromWide(parts[0]));
  } else {
    for (size_t i = 1; i < parts.size(); ++i)
      melodies_.push_back(Utf8FromPath(std::filesystem::path(parts[0]) / parts[i]));
  }
  openFolder_ = std::filesystem::path(parts.size() == 1 ? parts[0] : parts[0] + L"\\x").parent_path().wstring();
  selected_ = Selected();
  FillList();
}

void PlaylistWindow::OnDeleteMelody() {
  const int at = Selected();
  if (at < 0) return;
  melodies_.erase(melodies_.begin() + at);
  selected_ = melodies_.empty() ? -1 : std::min(at, static_cast<int>(melodies_.size()) - 1);
  FillList();
}

void PlaylistWindow::OnDeleteAllMelodies() {
  melodies_.clear();
  selected_ = -1;
  FillList();
}

void PlaylistWindow::OnMoveMelodyUp() {
  const int at = Selected();
  if (at <= 0) return;
  std::swap(melodies_[at], melodies_[at - 1]);
  selected_ = at - 1;
  FillList();
}

void PlaylistWindow::OnMoveMelodyDown() {
  const int at = Selected();
  if (at < 0 || at >= static_cast<int>(melodies_.size()) - 1) return;
  std::swap(melodies_[at], melodies_[at + 1]);
  selected_ = at + 1;
  FillList();
}

void PlaylistWindow::OnPlayMelody() {
  const int at = Selected();
  if (at < 0) return;
  const std::wstring file = WideFromUtf8(melodies_[at]);
  if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
    MessageBoxW(Handle(), L"Specified file does not exist.", WideFromCodePage(name_).c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  player_.Close();
  player_.SetFileName(file);
  try {
    player_.Open();
    player_.Play();
  } catch (const MediaError&) {
    // A file the system cannot play is simply not heard.
  }
}

void PlaylistWindow::OnStopMelody() { player_.Close(); }

void PlaylistWindow::OnCommand(int id, int code) {
  if (id == IDC_MELODIES) {
    if (code == LBN_SELCHANGE) selected_ = Selected();
    return;
  }
  if (code != BN_CLICKED) return;
  switch (id) {
    case IDC_MELODY_ADD: OnAddMelody(); break;
    case IDC_MELODY_DELETE: OnDeleteMelody(); break;
    case IDC_MELODY_DEL_ALL: OnDeleteAllMelodies(); break;
    case IDC_MELODY_UP: OnMoveMelodyUp(); break;
    case IDC_MELODY_DOWN: OnMoveMelodyDown(); break;
    case IDC_PLAY: OnPlayMelody(); break;
    case IDC_STOP: OnStopMelody(); break;
    case IDOK:
    case IDCANCEL:
      player_.Close();
      EndDialog(Handle(), IDOK);
      break;
  }
}

bool PlaylistWindow::OnDrawItem(int, const DRAWITEMSTRUCT& item) {
  DrawPictureButton(item);
  return true;
}

}  // namespace gd
