// The background page: colour, gradient or picture behind the items.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class BackgroundPage final : public StepPage {
 public:
  BackgroundPage() : StepPage(Step::kBackground, IDD_PAGE_BACKGROUND) {}
};

}  // namespace gd
