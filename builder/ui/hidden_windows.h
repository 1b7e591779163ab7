// The item properties window, created hidden with the main window so that it
// can show it at once; until it shows items it opens modally as an empty
// window. Escape or Close hides it again.
#pragma once

#include "winui/window.h"

namespace gd {

// A window that hides instead of closing, shown modally over its owner.
class ModalShellWindow : public win::Window {
 public:
  void RunModal();

 protected:
  void OnClose() override;
  void OnKeyDown(UINT virtualKey) override;
};

class ItemPropertiesWindow final : public ModalShellWindow {
 public:
  bool Create(HWND owner);
};

}  // namespace gd
