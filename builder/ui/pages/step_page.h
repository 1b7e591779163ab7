// The base of the seven pages: a child dialog of the main window's page area,
// made from its step's template in glimdeck.rc, that reaches the window through
// its PageHost.
#pragma once

#include <windows.h>

#include "builder/ui/page_host.h"
#include "builder/ui/steps.h"
#include "winui/dialog.h"

namespace gd {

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

}  // namespace gd
