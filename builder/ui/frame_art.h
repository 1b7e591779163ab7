// The pictures of the main window's frame: an icon for each step (tree and
// title band) and for each toolbar command, at the size the window asks for.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "builder/ui/commands.h"
#include "builder/ui/steps.h"

namespace gd {

struct IconDestroyer {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

// The program's own icon `id` (art_ids.h) at the size that fits best; the
// system's icon `standIn` for a program built without the builder's pictures.
OwnedIcon ProgramIcon(int id, const wchar_t* standIn, int size);

// Square icons of `size` pixels; empty when no picture could be made.
OwnedIcon StepIcon(Step step, int size);
OwnedIcon CommandIcon(Command command, int size);


}  // namespace gd
