// The item properties window ("Properties"): the label, size and position,
// display time, mask, adjustments, entering sound and own transition effects
// of the item selected in the Media page's list, edited in a working copy of
// every item's settings that only Apply and OK copy into the project. Previous
// and Next move the list's selection. Made anew at each showing, modal.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder/ui/properties/item_properties.h"
#include "draw/bitmap32.h"
#include "trans/effect_picker.h"
#include "winui/colour_font_dialogs.h"
#include "winui/dialog.h"
#include "winui/file_dialogs.h"
#include "winui/spin_edit.h"
#include "winui/tab_pages.h"
#include "winui/text_edit.h"
#include "winui/track_bar.h"
#include "winui/window.h"

namespace gd {

class HelpViewer;
class ProjectSession;

class PropertiesWindow final : public win::Dialog {
 public:
  // What the window needs of the main window.
  struct Host {
    ProjectSession* session = nullptr;
    const HelpViewer* help = nullptr;
    win::ColourPicker* colours = nullptr;  // shared with the builder's other colour buttons
    std::string programFolder;             // where the clip art folders are
    // The Media page's selected item, and moving that selection.
    std::function<std::optional<size_t>()> selection;
    std::function<void(size_t)> select;
    // The project's item settings took the working copy (Apply, OK).
    std::function<void()> onApplied;
    // Previous or Next moved the selection.
    std::function<void()> onStepped;
  };

  PropertiesWindow(Host host, OpeningRequest request, PropertiesPage lastShown);
  ~PropertiesWindow() override;

  // Shows the window until OK, Cancel or its close box; returns the tab it
  // showed last. Nothing is shown without a selected item.
  PropertiesPage Run(HWND owner);

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnDrawItem(int id, const DRAWITEMSTRUCT& item) override;

 private:
  // RenewProperties: shows the current item of the working copy.
  void Renew();
  // UpdateTempPropertiesArray: the controls into the current item's entry.
  void StoreCurrent();
  void ShowItemInformation(size_t index, const std::string& path);
  void BuildTabs();
  void FillControls(const PropertiesForm& form);
  PropertiesForm ReadControls() const;
  void ShowLabelFont();
  void EnablePositionRadios();
  void EnableOwnEffects();

  void CmdStep(bool forward);
  bool CmdApply();
  void CmdApplyToAll();
  void CmdFont();
  void CmdColour(int32_t& colour, int button);
  void CmdBrowse(int box, const std::vector<win::FileFilter>& filters, std::string_view clipartFolder);
  void DrawPreview(const DRAWITEMSTRUCT& item) const;

  Host host_;
  OpeningRequest request_;
  PropertiesPage page_;
  ItemDefaults defaults_;
  std::unique_ptr<WorkingCopy> copy_;
  std::optional<size_t> current_;
  bool onlySizeAndPosition_ = false;
  win::TabPages tabs_;  // one page a PropertiesPage
  win::SpinEdit spacingX_;
  win::SpinEdit spacingY_;
  win::TextEdit labelText_;
  win::SpinEdit seconds_;
  win::TrackBar speed_;
  // What the controls do not hold themselves: colours and the label's font.
  PropertiesForm shown_;
  std::shared_ptr<const Bitmap32> preview_;
  win::GdiObject<HFONT> textFont_;
  win::GdiObject<HFONT> pathFont_;
  EffectPicker effects_{1};
  bool comStarted_ = false;
};

}  // namespace gd
