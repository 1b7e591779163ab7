// A message-only window: never shown, receives no input and no broadcasts, and
// exists to be the target of posted and sent messages (a worker's calls, media
// notifications). Its messages go to a callback on the thread that created it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "winui/window.h"

namespace gd::win {

class MessageWindow : public Window {
 public:
  // Returns the answer to a message it handles, nothing for the default answer.
  using Handler = std::function<std::optional<LRESULT>(UINT msg, WPARAM wp, LPARAM lp)>;

  // Creates the window on the calling thread; throws std::runtime_error when it cannot.
  explicit MessageWindow(Handler handler);

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  Handler handler_;
};

}  // namespace gd::win
