// The music page: the playlist the screensaver plays, in order, with a small
// player to listen to an entry, and whether users may keep their own playlists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builder/ui/frame_art.h"
#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/step_page.h"
#include "winui/list_box.h"
#include "winui/window_hook.h"

namespace gd {

class MusicPage final : public StepPage {
 public:
  MusicPage() : StepPage(Step::kMusic, IDD_PAGE_MUSIC) {}

  // Appends audio files at the end of the playlist (a drop on the window).
  void Append(const std::vector<std::string>& paths);
  void ProjectReplaced() override;
  void SetDpi(UINT dpi) override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnSize(int width, int height) override;

 private:
  std::vector<std::string>& Playlist();
  std::optional<size_t> Selection() const;
  void Select(std::optional<size_t> index);
  void Refill();
  std::optional<LRESULT> ListMessage(UINT msg, WPARAM wp, LPARAM lp);

  void CmdAdd();
  void CmdRemove();
  void CmdRemoveAll();
  void CmdMove(bool up);
  void CmdPlay();
  void SelectionChanged();
  void UpdateButtons();

  win::ListBox list_;
  win::WindowHook listHook_;  // Delete and Enter in the list
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  OwnedIcon icons_[4];  // up, down, play, stop
};

}  // namespace gd
