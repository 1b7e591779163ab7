// The information page: title, author, web address and the readme text.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class InformationPage final : public StepPage {
 public:
  InformationPage() : StepPage(Step::kInformation, IDD_PAGE_INFORMATION) {}
};

}  // namespace gd
