// The media list: pictures, videos and Flash movies of the screensaver, in show order.
#pragma once

#include "builder/ui/frame_ids.h"
#include "builder/ui/step_pages.h"

namespace gd {

class MediaPage final : public StepPage {
 public:
  MediaPage() : StepPage(Step::kMedia, IDD_PAGE_MEDIA) {}
};

}  // namespace gd
