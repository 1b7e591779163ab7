// What the step pages need of the main window: the open project, the file
// dialogs' folders, the window's one media player, and the windows and steps
// a page leads to.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "builder/ui/steps.h"
#include "draw/bitmap32.h"

namespace gd {

// Asked by the Media and Music pages when the selected entry's file is gone.
inline constexpr char kMissingEntryQuestion[] =
    "The selected file could not be found. Most likely it has been moved or deleted. Would you like to remove this "
    "entry?";

class MediaPlayer;
class ProjectSession;

// The tab the item properties window opens on.
enum class PropertiesTab {
  kLastShown,                   // the tab shown when the window last closed
  kLastShownSizeInsteadOfLabel,  // as kLastShown, but Size & Position where that was Label
  kLabel,
  kImage,
};
class RememberedFolders;

class PageHost {
 public:
  virtual ~PageHost() = default;

  virtual ProjectSession& Session() = 0;
  virtual RememberedFolders& Folders() = 0;
  // Shared by the Media page's video preview and the Music page's listening.
  virtual MediaPlayer& Player() = 0;
  // A message box over the main window, captioned with the application title.
  virtual int Ask(std::string_view text, UINT buttonsAndIcon) = 0;

  virtual void GoToStep(Step step) = 0;
  // The media list changed: the Special page's monitor picture follows it.
  virtual void MediaListChanged() = 0;
  // Modal windows of the selected media item.
  virtual void ShowItemProperties(PropertiesTab tab = PropertiesTab::kLastShown) = 0;
  virtual void ShowFullPreview() = 0;
  // The full-screen preview in background mode, showing `picture` (drawn at
  // FullPreviewSize()).
  virtual void ShowBackgroundPreview(Bitmap32 picture) = 0;
  // The size of the monitor the full-screen preview opens on: the one that
  // holds the main window.
  virtual Size FullPreviewSize() const = 0;
};

}  // namespace gd
