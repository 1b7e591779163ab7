#include "builder/ui/frame_art.h"

namespace gd {
namespace {

// The system's own icons stand in until the builder ships pictures of its own;
// each step and command gets one that tells it apart from its neighbours.
OwnedIcon SystemIcon(const wchar_t* name, int size) {
  // A copy of our own at the size asked for, from the icon's best-fitting picture.
  return OwnedIcon(static_cast<HICON>(
      CopyImage(LoadIconW(nullptr, name), IMAGE_ICON, size, size, LR_COPYFROMRESOURCE)));
}

}  // namespace

OwnedIcon StepIcon(Step step, int size) {
  static const wchar_t* const kPictures[kStepCount] = {IDI_APPLICATION, IDI_QUESTION, IDI_WINLOGO, IDI_INFORMATION,
                                                           IDI_WARNING,     IDI_SHIELD,   IDI_ERROR};
  return SystemIcon(kPictures[IndexOf(step)], size);
}

OwnedIcon CommandIcon(Command command, int size) {
  switch (command) {
    case Command::kNewProject: return SystemIcon(IDI_APPLICATION, size);
    case Command::kOpenProject: return SystemIcon(IDI_INFORMATION, size);
    case Command::kSaveProject: return SystemIcon(IDI_SHIELD, size);
    case Command::kWizard: return SystemIcon(IDI_QUESTION, size);
    case Command::kPreview: return SystemIcon(IDI_WINLOGO, size);
    case Command::kCreateScreensaver: return SystemIcon(IDI_WARNING, size);
    default: return SystemIcon(IDI_ERROR, size);
  }
}

}  // namespace gd
