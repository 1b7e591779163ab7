// What the main window does with each file or folder dropped on it.
#pragma once

#include <string>
#include <string_view>

namespace gd {

enum class DropAction {
  kOpenProject,       // ".tqz": asks to save the current project, then opens it
  kAddMedia,          // a picture or a video goes to the media list
  kAddMusic,          // an audio file goes to the end of the playlist
  kRefuseScreensaver, // a compiled ".scr" cannot be edited: the warning
  kAddFolder,         // the folder's pictures, videos and Flash movies
  kIgnore,            // anything else, a single Flash movie too
};

DropAction DropActionFor(std::string_view path, bool isFolder);

// The warning for a dropped compiled screensaver, naming the program twice.
std::string CompiledScreensaverWarning(std::string_view applicationTitle);

}  // namespace gd
