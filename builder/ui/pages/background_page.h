// The background page: colour 1, or a gradient from colour 1 to colour 2 in one
// of eight styles, random choices, and a picture tiled, stretched or centred
// over it; a preview of the background and its full-screen preview.
#pragma once

#include <array>

#include "builder/project/project_pages.h"
#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/gradient_row.h"
#include "builder/ui/preview/background_picture.h"
#include "builder/ui/pages/tabbed_page.h"
#include "draw/bitmap32.h"
#include "winui/colour_font_dialogs.h"

namespace gd {

class BackgroundPage final : public TabbedPage {
 public:
  BackgroundPage();
  ~BackgroundPage() override;

  void ProjectReplaced() override;
  void SetDpi(UINT dpi) override;

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;
  void OnSize(int width, int height) override;

 private:
  BackgroundDescription Description();
  int GradientUnderCursor() const;
  void PlaceGradientRow(int pageWidth);
  void ChooseGradient(int n);
  void FillGradients();
  void RedrawPreview();
  void ColoursChanged();
  void EnableGradientParts();
  void Changed();

  void CmdPickColour(int id);
  void CmdSwapColours();
  void CmdBrowse();
  void CmdImageLayout(int id);
  void CmdFullPreview(bool withImage);

  void DrawGradientRow(const DRAWITEMSTRUCT& item);

  // Controls are being set from the project: their notifications change nothing.
  bool showing_ = false;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  GradientRowLayout row_ = GradientRowLayout::AtDpi(USER_DEFAULT_SCREEN_DPI);
  std::array<Bitmap32, kGradientPictureCount> gradients_;
  Bitmap32 preview_;
  win::ColourPicker colours_;
  HWND tooltip_ = nullptr;
};

}  // namespace gd
