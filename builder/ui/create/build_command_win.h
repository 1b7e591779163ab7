// The build commands carried out with the builder's windows: message boxes over
// the main window, the save dialogs, the progress window, the registry and
// new processes.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

#include "builder/ui/create/build_command.h"
#include "builder/ui/page_host.h"

namespace gd {

class WindowBuildHost final : public BuildCommandHost {
 public:
  struct Setup {
    HWND owner = nullptr;
    PageHost* pages = nullptr;
    std::filesystem::path programFolder;  // holds saver.bin, setup.bin and the language files
    std::function<void()> showTitleBox;
    std::function<void()> saveOptionsChanged;
  };

  explicit WindowBuildHost(Setup setup) : setup_(std::move(setup)) {}

  void StopMedia() override;
  bool AskYesNo(std::string_view question) override;
  void ShowError(const std::string& message) override;
  void ShowTitleBox() override { setup_.showTitleBox(); }
  bool FileExists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  std::filesystem::path TempFolder() override;
  std::optional<std::string> ChooseTarget(BuildKind kind, const std::string& proposed,
                                          SaveOptions& options) override;
  void SaveOptionsChanged() override { setup_.saveOptionsChanged(); }
  void DeleteStoredSettings(const std::string& keyBelowCurrentUser) override;
  int Build(BuildKind kind, const std::filesystem::path& target) override;
  void Run(const std::filesystem::path& program, std::string_view arguments) override;
  void Install(const std::filesystem::path& screensaver) override;

 private:
  Setup setup_;
};

}  // namespace gd
