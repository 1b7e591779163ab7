// The media list: pictures, videos and Flash movies of the screensaver, in show
// order, as rows with a thumbnail, the file's name and folder and the item's
// label; the buttons that add, remove and reorder them; and a small preview of
// the selected item (videos play in it).
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder/ui/frame_art.h"
#include "builder/ui/frame_ids.h"
#include "builder/ui/media_list/media_list.h"
#include "builder/ui/media_list/preview_render_queue.h"
#include "builder/ui/pages/step_page.h"
#include "builder/ui/media_list/thumbnail_loader.h"
#include "media/video_player.h"
#include "win/startup_clock.h"
#include "winui/window.h"
#include "winui/window_hook.h"

namespace gd {

class MediaPage final : public StepPage {
 public:
  MediaPage();
  ~MediaPage() override;

  // Adds files (pictures, videos, Flash movies) after the selected item.
  void AddFiles(const std::vector<std::string>& paths);
  // Adds the media files directly in `folder`, in the order the system lists them.
  void AddFolder(const std::string& folder);
  // After adding: thumbnails start loading, the monitor picture follows, the buttons too.
  void FinishAdding();
  // The session removed entries whose files are gone (indices last first).
  void RowsRemoved(const std::vector<size_t>& indices);
  // Stops the preview's video and clears the picture (another project comes).
  void ClearPreview();
  // After a window of the item closed: the rows and the preview anew.
  void Redraw();
  // The selected item, and selecting one from another window (the full-screen
  // preview's Previous and Next); the small preview follows with Redraw.
  std::optional<size_t> SelectedItem() const;
  void SelectItem(size_t index);

  void ProjectReplaced() override;
  void SetDpi(UINT dpi) override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnSize(int width, int height) override;

 private:
  MediaList& List();
  void SyncListBox();
  void DrawRow(const DRAWITEMSTRUCT& item);
  void DrawPreview(const DRAWITEMSTRUCT& item);
  std::optional<LRESULT> ListMessage(UINT msg, WPARAM wp, LPARAM lp);
  void TakeThumbnails();
  void TakeRenderedPreviews();

  void CmdAdd();
  void CmdAddFolder();
  void CmdRemove();
  void CmdRemoveAll();
  void CmdMove(bool up);
  void SelectionChanged();
  void ShowPreview();
  // A video plays in the small preview, its size and length below it.
  void PlayVideoPreview(const std::string& path);
  void ShowVideoInfo(const std::wstring& text);
  // Enables the buttons by the list, selects the first item when none is.
  void UpdateButtons(bool redrawPreview = true);
  // The selected row's preview when its file is there; a clear panel otherwise.
  void ShowPresentPreview();
  void Changed();

  std::unique_ptr<MediaList> list_;
  std::unique_ptr<ThumbnailLoaders> loaders_;
  std::unique_ptr<PreviewRenderQueue> previewRenderer_;
  std::atomic<bool> thumbnailsPosted_ = false;
  win::WindowHook listHook_;
  std::optional<int> dragSource_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  win::GdiObject<HFONT> boldFont_;
  OwnedIcon upIcon_;
  OwnedIcon downIcon_;
  // The small preview: the picture shown, and every picture rendered so far by
  // path (letter case ignored); the cache lives as long as the page.
  std::shared_ptr<const Bitmap32> preview_;
  std::map<std::wstring, std::shared_ptr<const Bitmap32>> previewCache_;
  bool videoInPreview_ = false;
  std::unique_ptr<VideoPlayer> video_;  // the small preview's
  std::wstring videoInfo_;              // its size and length
  bool infoOverPreview_ = false;        // no room below the preview for them
  // From the Open dialog's OK until every thumbnail of the list has arrived;
  // the figures go to the file GD_STARTUP_TRACE names (benchmarks).
  std::optional<StartupClock> addClock_;
  // The files added since the last FinishAdding: one add's pictures are checked
  // together, so the user hears once what this computer cannot read.
  std::vector<std::string> addedSinceFinish_;
};

}  // namespace gd
