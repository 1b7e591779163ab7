// The music page: the playlist and how it plays.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class MusicPage final : public StepPage {
 public:
  MusicPage() : StepPage(Step::kMusic, IDD_PAGE_MUSIC) {}
};

}  // namespace gd
