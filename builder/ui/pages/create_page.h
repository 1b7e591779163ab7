// The create page: output files and what happens after a build.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class CreatePage final : public StepPage {
 public:
  CreatePage() : StepPage(Step::kCreate, IDD_PAGE_CREATE) {}
};

}  // namespace gd
