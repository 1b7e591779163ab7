// The options page: order, timing, sizes and the transition effects.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class OptionsPage final : public StepPage {
 public:
  OptionsPage() : StepPage(Step::kOptions, IDD_PAGE_OPTIONS) {}
};

}  // namespace gd
