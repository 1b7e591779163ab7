#include "winui/message_loop.h"

#include "winui/dialog.h"

namespace gd::win {

int RunMessageLoop(const std::function<bool(MSG&)>& takesMessage) {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (takesMessage && takesMessage(msg)) continue;
    if (RouteDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace gd::win
