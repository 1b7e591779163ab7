// The options page: timing and order, size and position, the transition
// effects with their live preview, the default mask and entering sound, music
// playback, exit conditions and the runtime dialog's hidden tabs. Each change
// goes straight into the project's pages.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/pages/tabbed_page.h"
#include "trans/effect_picker.h"
#include "winui/file_dialogs.h"
#include "winui/spin_edit.h"
#include "winui/track_bar.h"

namespace gd {

class OptionsPage final : public TabbedPage {
 public:
  OptionsPage();
  ~OptionsPage() override;

  void ProjectReplaced() override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  ProjectPages& Pages();
  void Changed();
  void ShowSeconds();
  void EnablePositionRadios();

  void SecondsTyped();
  void SpeedMoved();
  void BoxClicked(const SettingBox& box);
  void PathTyped(const SettingPath& path);
  // An Open dialog in the builder's `clipartFolder`; the chosen file goes into `box`.
  void CmdBrowse(int box, const std::vector<win::FileFilter>& filters, std::string_view clipartFolder);

  win::SpinEdit seconds_;
  win::TrackBar speed_;
  // The builder's first preview plays towards the second sample.
  EffectPicker effects_{1};
  // Controls set from the project do not count as the user's changes.
  bool filling_ = false;
};

}  // namespace gd
