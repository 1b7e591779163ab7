// The special page: the picture of the screensaver in the small monitor of the
// system's display settings, shown here in a monitor of the same screen size.
#pragma once

#include <memory>
#include <string>

#include "builder/ui/frame_ids.h"
#include "builder/ui/media_list/preview_render_queue.h"
#include "builder/ui/pages/tabbed_page.h"
#include "draw/bitmap32.h"

namespace gd {

class SpecialPage final : public TabbedPage {
 public:
  SpecialPage();
  ~SpecialPage() override;

  void ProjectReplaced() override;
  void SetDpi(UINT dpi) override;
  // Refreshes the monitor: without a preview picture it shows the media list's
  // first item when that is a picture (the media list changed).
  void UpdatePreview();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  // The preview picture's path changed: the monitor shows that file, blank when
  // it is missing or unreadable.
  void PreviewImageChanged();
  void Show(const std::string& file);
  void TakeRenderedScreen();
  void CmdSelectImage();

  // Controls are being set from the project: their notifications change nothing.
  bool showing_ = false;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  // What the monitor's screen shows, at the screen's size; null: blank.
  std::shared_ptr<const Bitmap32> screen_;
  // The file screen_ was made of ("" for a blank screen); not valid until made.
  std::string shownFile_;
  bool shownValid_ = false;
  // Renders the screen beside the window: the first item may be a large photo,
  // and the window answers while it is decoded.
  std::unique_ptr<PreviewRenderQueue> renderer_;
};

}  // namespace gd
