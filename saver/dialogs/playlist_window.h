// "My Playlist": the user's own list of music files, edited from the
// configuration dialog and kept in the store's "\PlayList" subkey.
#pragma once

#include <string>
#include <vector>

#include "media/media_player.h"
#include "winui/dialog.h"
#include "winui/file_dialogs.h"
#include "winui/list_box.h"

namespace gd {

class PlaylistWindow : public win::Dialog {
 public:
  // `screensaverName` names the store key and is the caption of messages.
  explicit PlaylistWindow(std::string screensaverName);

  // Fills the list from the store (empty values are left out).
  void LoadPlaylist();
  // Writes the list to the store; nothing when the store cannot be opened.
  void SavePlaylist();

 protected:
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  void FillList();
  void UpdateButtons();
  int Selected() const;
  void Select(int index);
  void OnAddMelody();
  void OnDeleteMelody();
  void OnDeleteAllMelodies();
  void OnMoveMelodyUp();
  void OnMoveMelodyDown();
  void OnPlayMelody();
  void OnStopMelody();

  std::string name_;
  std::vector<std::string> melodies_;  // lbMelodies' entries
  int selected_ = -1;                  // kept while the window is closed
  win::StartFolder openFolder_;        // OpenMelodyDlg's starting folder
  MediaPlayer player_;
  win::ListBox list_;
};

}  // namespace gd
