// The screensaver's own settings dialog: the controls panel of the main window
// in configuration mode, under an optional web banner strip. What it shows when
// it closes is written to the user's store.
#pragma once

#include <windows.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "package/records.h"
#include "saver/settings/loaded_settings.h"
#include "trans/effect_picker.h"
#include "winui/dialog.h"
#include "winui/spin_edit.h"
#include "winui/tab_pages.h"
#include "winui/track_bar.h"
#include "winui/window.h"
#include "winui/window_hook.h"

namespace gd {

// The full client size, banner strip included.
inline constexpr int kCfgBoxWidth = 513;
inline constexpr int kCfgBoxHeight = 381;
inline constexpr int kBannerStripHeight = 69;

class ConfigDialog : public win::Dialog {
 public:
  struct Package {
    LoadedSettings settings;
    PackageTrailer info;
    PackageTexts texts;
    std::filesystem::path programPath;
  };

  explicit ConfigDialog(Package package);
  ~ConfigDialog() override;

  // Builds the banner strip and the controls panel inside `mainWindow`, applies
  // the interface language and fills the controls.
  bool Open(HWND mainWindow);
  // The main window's client height: shorter by the strip without a web banner.
  int ClientHeight() const;
  // Stops the preview, hides the main window and writes every stored value.
  void OnOwnerClose();

 protected:
  // Gives the link its drawing and cursor first.
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  void TranslateControls();
  void FillControls();
  void BuildBannerStrip();
  void AttachPages();
  void SetPlaylistGroupHeight(int pixels);
  LoadedSettings SettingsFromControls() const;

  void OnSizeModeChanged();
  void OnPositionChanged();
  void OnOrderChanged();
  void OnExitChoiceChanged(int clicked);
  void OnEditPlaylist();
  void OnAbout();
  void OnOpenWebsite();
  void OnBannerClick();
  void OnLinkClick();
  void OnCloseButton();

  Package package_;
  HWND main_ = nullptr;
  HWND bannerStrip_ = nullptr;   // BannerPlaceHolderPanel, a child of the main window
  HWND imgBanner_ = nullptr;     // PanelWebBanner with the banner picture
  win::WindowHook bannerHook_;   // its click and cursor
  std::array<std::wstring, 5> pageCaptions_;
  win::TabPages pages_;
  win::SpinEdit seconds_;
  win::TrackBar speed_;
  win::LinkStyle link_;
  // What the size, position and order choices stand for in the settings.
  int sizeTag_ = 0;
  int positionTag_ = 0;
  int orderTag_ = 0;
  bool positionEnabled_ = false;

  // The first preview plays towards the first sample; the box starts with the second.
  EffectPicker effects_{0};
  bool closed_ = false;
};

}  // namespace gd
