// The page area of the main window: one child dialog per step, made from the
// step's template in glimdeck.rc; the current step's page shows, the others hide.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "builder/ui/page_host.h"
#include "builder/ui/steps.h"
#include "winui/dialog.h"

namespace gd {

// The base of the seven pages (builder/ui/pages/).
class StepPage : public win::Dialog {
 public:
  StepPage(Step step, int templateId) : step_(step), templateId_(templateId) {}
  Step PageStep() const { return step_; }
  int TemplateId() const { return templateId_; }
  void SetHost(PageHost& host) { host_ = &host; }

  // The project's pages were replaced (new or opened project): show them anew.
  virtual void ProjectReplaced() {}
  virtual void SetDpi(UINT /*dpi*/) {}

 protected:
  PageHost& Host() { return *host_; }
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  // The page's size changed (it fills the page area of the main window).
  virtual void OnSize(int /*width*/, int /*height*/) {}

 private:
  Step step_;
  int templateId_;
  PageHost* host_ = nullptr;
};

class StepPages {
 public:
  StepPages();
  ~StepPages();
  StepPages(const StepPages&) = delete;
  StepPages& operator=(const StepPages&) = delete;

  // Creates every page, hidden, as a child of `parent`.
  bool Create(HWND parent, PageHost& host);
  void Show(Step step);
  void SetBounds(const RECT& bounds);
  StepPage& Page(Step step) { return *pages_[IndexOf(step)]; }
  template <typename PageType>
  PageType& Get(Step step) {
    return static_cast<PageType&>(Page(step));
  }
  void ProjectReplaced();
  void SetDpi(UINT dpi);

 private:
  std::array<std::unique_ptr<StepPage>, kStepCount> pages_;
};

}  // namespace gd
