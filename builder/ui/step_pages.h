// The page area of the main window: one child dialog per step, made from the
// step's template in glimdeck.rc; the current step's page shows, the others hide.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "builder/ui/steps.h"
#include "winui/dialog.h"

namespace gd {

// The base of the seven pages (builder/ui/pages/).
class StepPage : public win::Dialog {
 public:
  StepPage(Step step, int templateId) : step_(step), templateId_(templateId) {}
  Step PageStep() const { return step_; }
  int TemplateId() const { return templateId_; }

 private:
  Step step_;
  int templateId_;
};

class StepPages {
 public:
  StepPages();
  ~StepPages();
  StepPages(const StepPages&) = delete;
  StepPages& operator=(const StepPages&) = delete;

  // Creates every page, hidden, as a child of `parent`.
  bool Create(HWND parent);
  void Show(Step step);
  void SetBounds(const RECT& bounds);
  StepPage& Page(Step step) { return *pages_[IndexOf(step)]; }

 private:
  std::array<std::unique_ptr<StepPage>, kStepCount> pages_;
};

}  // namespace gd
