// The page area of the main window: one child dialog per step, made from the
// step's template in glimdeck.rc; the current step's page shows, the others hide.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "builder/ui/pages/step_page.h"
#include "builder/ui/steps.h"

namespace gd {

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
