// The special features page: exit conditions, wallpaper, the preview picture, the language.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class SpecialPage final : public StepPage {
 public:
  SpecialPage() : StepPage(Step::kSpecial, IDD_PAGE_SPECIAL) {}
};

}  // namespace gd
