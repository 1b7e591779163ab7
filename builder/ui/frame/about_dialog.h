// The builder's About box.
#pragma once

#include "winui/dialog.h"

namespace gd {

class AboutDialog final : public win::Dialog {
 public:
  void Run(HWND owner);

 protected:
  void OnCommand(int id, int code) override;
};

}  // namespace gd
