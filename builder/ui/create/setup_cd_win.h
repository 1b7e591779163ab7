// Create Setup CD carried out with the builder's windows: the "Create Setup CD"
// dialog (the setup's file name and its three options), message boxes over the
// main window, the build with its progress window, and the CD writer.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "builder/ui/create/build_command_win.h"
#include "builder/ui/create/setup_cd_command.h"
#include "winui/dialog.h"

namespace gd {

// The dialog asking for the setup's file name and its options.
class SetupCdDialog final : public win::Dialog {
 public:
  // The user's choice on OK; nothing on Cancel or Escape.
  std::optional<SetupCdChoice> Run(HWND owner, const SetupCdChoice& proposal);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  SetupCdChoice choice_;
};

class WindowSetupCdHost final : public SetupCdHost {
 public:
  // `build` builds into the temporary folder and reports failures; the Create
  // page shows its boxes anew through `build`'s saveOptionsChanged.
  explicit WindowSetupCdHost(WindowBuildHost::Setup build);

  std::optional<SetupCdChoice> AskSetupCd(const SetupCdChoice& proposal) override;
  void ShowWarning(std::string_view message) override;
  void ShowError(std::string_view message) override;
  void SaveOptionsChanged() override;
  std::filesystem::path TempFolder() override { return build_.TempFolder(); }
  int BuildSetup(const std::filesystem::path& target) override;
  std::unique_ptr<CdBurner> CreateBurner() override;

 private:
  HWND owner_;
  std::function<void()> saveOptionsChanged_;
  WindowBuildHost build_;
};

}  // namespace gd
