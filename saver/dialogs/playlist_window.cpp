/*
 * Edits a list of music files in a dialog. The vector melodies_ holds the list, and the list box
 * is only a view that gets rebuilt from it. Each edit handler changes melodies_, sets selected_ to
 * the entry to be marked and calls FillList, which refills the box, restores the selection and
 * updates the buttons. Loading and saving go through the registry store and need no open window.
 * No handler here saves, so edits reach the store only when the owner calls SavePlaylist.
 */
#include "saver/dialogs/playlist_window.h"

#include "package/utf8_text.h"
#include "saver/dialogs/dialog_ids.h"
#include "package/language_table.h"
#include "saver/music/playlist_store.h"
#include "saver/settings/registry_store.h"
#include "package/code_page_text.h"

namespace gd {

namespace {


// The arrows and the play and stop signs of the picture buttons.
void DrawPictureButton(const DRAWITEMSTRUCT& item) {
  RECT r = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  const bool enabled = !(item.itemState & ODS_DISABLED);
  HBRUSH brush = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, h = 4;
  POINT shape[4];
  // The arrows are triangles; only the stop square uses the fourth point.
  int points = 3;
  switch (item.CtlID) {
    // Around the centre (20, 10) with h = 4, the up arrow has the corners (16, 12), (24, 12) and
    // (20, 7).
    case IDC_MELODY_UP: shape[0] = {cx - h, cy + h / 2}; shape[1] = {cx + h, cy + h / 2}; shape[2] = {cx, cy - h / 2 - 1}; break;
    case IDC_MELODY_DOWN: shape[0] = {cx - h, cy - h / 2}; shape[1] = {cx + h, cy - h / 2}; shape[2] = {cx, cy + h / 2 + 1}; break;
    case IDC_PLAY: shape[0] = {cx - h / 2, cy - h}; shape[1] = {cx - h / 2, cy + h}; shape[2] = {cx + h / 2 + 1, cy}; break;
    default:
      shape[0] = {cx - h + 1, cy - h + 1}; shape[1] = {cx + h - 1, cy - h + 1};
      shape[2] = {cx + h - 1, cy + h - 1}; shape[3] = {cx - h + 1, cy + h - 1};
      points = 4;
  }
  // The region is owned here and must be deleted; the brush is a system brush and is left alone.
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
  // Emptied before the store is opened, so a store that cannot be opened gives an empty playlist,
  // not the previous one.
  melodies_.clear();
  selected_ = -1;
  if (const auto store = RegistryStore::Create(SettingsKeyPath(name_) + kPlayListSubkey)) {
    for (std::string& entry : ReadOwnPlaylist(*store)) {
      if (!entry.empty()) melodies_.push_back(std::move(entry));
    }
  }
  // Without a window there is no list box yet; OnInitDialog fills it when the dialog opens.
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
  // The list box must be attached before FillList uses it.
  list_.AttachDlgItem(Handle(), IDC_MELODIES);
  FillList();
  return true;
}

void PlaylistWindow::FillList() {
  list_.Clear();
  for (const std::string& melody : melodies_) list_.AddItem(melody);
  list_.FitScrollWidth(8);
  // Refilling loses the box's own selection, so it is set again from selected_, which callers must
  // have updated first.
  Select(selected_);
  UpdateButtons();
}

// Asks the list box, not selected_, so it is meaningful only while the dialog is open.
int PlaylistWindow::Selected() const { return list_.Selected(); }

void PlaylistWindow::Select(int index) {
  selected_ = index;
  list_.Select(index);
}

void PlaylistWindow::UpdateButtons() {
  const bool any = !melodies_.empty();
  // A list with entries needs a selection, because the buttons enabled below act on the selected
  // entry.
  if (any && Selected() < 0) Select(0);
  for (int id : {IDC_MELODY_DELETE, IDC_MELODY_DEL_ALL, IDC_MELODY_UP, IDC_MELODY_DOWN, IDC_PLAY, IDC_STOP})
    Enable(id, any);
}

void PlaylistWindow::OnAddMelody() {
  win::OpenFileArgs args;
  args.owner = Handle();
  args.filters = win::MusicFileFilters();
  args.multiple = true;
  const std::vector<std::string> chosen = win::OpenFiles(args, openFolder_);
  if (chosen.empty()) return;
  melodies_.insert(melodies_.end(), chosen.begin(), chosen.end());
  // New files go to the end, so the current index still fits. If the list was empty, UpdateButtons
  // marks the first new entry.
  selected_ = Selected();
  FillList();
}

void PlaylistWindow::OnDeleteMelody() {
  const int at = Selected();
  if (at < 0) return;
  melodies_.erase(melodies_.begin() + at);
  // Marks the entry that moved into the gap, or the new last one: deleting index 2 of three gives
  // min(2, 1) = 1.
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
  // The selection travels with the melody, so repeated clicks keep moving the same one.
  selected_ = at - 1;
  FillList();
}

void PlaylistWindow::OnMoveMelodyDown() {
  const int at = Selected();
  // The last entry cannot move down. The cast keeps the subtraction signed, so an empty list gives
  // -1 and does not wrap around.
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
  // The previous melody is closed before the player gets another file.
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
    // Both ways out stop the sound and return IDOK, so the result does not tell them apart.
    // Neither undoes edits.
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
