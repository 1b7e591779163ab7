#include "builder/ui/frame_art.h"

#include <iterator>

#include "builder/ui/art/art_ids.h"

namespace gd {
namespace {

// The system's own icons stand in for a program built without the builder's
// pictures (a test program); each tells its step or command apart from its neighbours.
OwnedIcon SystemIcon(const wchar_t* name, int size) {
  // A copy of our own at the size asked for, from the icon's best-fitting picture.
  return OwnedIcon(static_cast<HICON>(
      CopyImage(LoadIconW(nullptr, name), IMAGE_ICON, size, size, LR_COPYFROMRESOURCE)));
}

struct CommandPicture {
  Command command;
  int id;
  const wchar_t* standIn;
};

const CommandPicture& PictureOf(Command command) {
  static const CommandPicture kPictures[] = {
      {Command::kNewProject, IDI_TOOL_NEW, IDI_APPLICATION},
      {Command::kOpenProject, IDI_TOOL_OPEN, IDI_INFORMATION},
      {Command::kSaveProject, IDI_TOOL_SAVE, IDI_SHIELD},
      {Command::kWizard, IDI_TOOL_WIZARD, IDI_QUESTION},
      {Command::kPreview, IDI_TOOL_PREVIEW, IDI_WINLOGO},
      {Command::kCreateScreensaver, IDI_TOOL_CREATE_SCR, IDI_WARNING},
      {Command::kCreateSetup, IDI_TOOL_CREATE_SETUP, IDI_ERROR},
  };
  for (const CommandPicture& picture : kPictures) {
    if (picture.command == command) return picture;
  }
  return kPictures[std::size(kPictures) - 1];
}

}  // namespace

OwnedIcon ProgramIcon(int id, const wchar_t* standIn, int size) {
  if (const auto icon = static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR))) {
    return OwnedIcon(icon);
  }
  return SystemIcon(standIn, size);
}

OwnedIcon StepIcon(Step step, int size) {
  static const wchar_t* const kStandIns[kStepCount] = {IDI_APPLICATION, IDI_QUESTION, IDI_WINLOGO, IDI_INFORMATION,
                                                       IDI_WARNING,     IDI_SHIELD,   IDI_ERROR};
  return ProgramIcon(IDI_STEP_FIRST + IndexOf(step), kStandIns[IndexOf(step)], size);
}

OwnedIcon CommandIcon(Command command, int size) {
  const CommandPicture& picture = PictureOf(command);
  return ProgramIcon(picture.id, picture.standIn, size);
}

}  // namespace gd
