// The installer's window: welcome, the readme (when the setup has one), the
// destination folder, the installation's progress and the finish page with
// "Set as my screensaver" and "Preview now". One frame with Back / Next /
// Cancel; each page is a child dialog shown in the frame's page area.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "installer/win/installation.h"
#include "winui/dialog.h"
#include "winui/progress_bar.h"
#include "winui/window.h"

namespace gd::installer {

class Wizard : public win::Dialog {
 public:
  Wizard(InstallPlan plan, std::wstring readme);
  ~Wizard() override;

  // Shows the wizard until it ends: 0 installed, 1 failed, 2 cancelled.
  int Run();

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnClose() override;

 private:
  enum class Step { kWelcome, kReadme, kFolder, kProgress, kFinish };
  class Page;

  Page& PageOf(Step step);
  void ShowStep(size_t index);
  void PageCommand(int id, int code);
  void Next();
  void StartInstalling();
  void Finished();
  void Cancel();

  InstallPlan plan_;
  std::wstring readme_;
  std::vector<Step> steps_;
  size_t current_ = 0;
  std::array<std::unique_ptr<Page>, 5> pages_;
  win::ProgressBar progress_;  // on the progress page
  win::GdiObject<HFONT> headingFont_;
  std::thread worker_;
  InstallResult result_;
  bool installing_ = false;
};

}  // namespace gd::installer
