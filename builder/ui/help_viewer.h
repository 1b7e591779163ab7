// The builder's help: the HTML help file beside the program, shown in the
// system's HTML help viewer. The viewer's library is loaded when help is first
// asked for, so the builder starts without it and runs where it is missing.
//
// When the environment variable GD_HELP_REQUEST_LOG names a file, every request
// is also appended to it as one line (UTF-8): what a test reads to know what the
// viewer was asked to open, since the viewer may show nothing it can be read from.
#pragma once

#include <windows.h>

#include <string>

#include "builder/ui/steps.h"

namespace gd {

inline constexpr std::string_view kHelpFileName = "glimdeck.chm";

class HelpViewer {
 public:
  // `programFolder`: the builder's own folder, where the help file ships.
  explicit HelpViewer(std::string programFolder);

  const std::string& HelpFile() const { return helpFile_; }
  // The help file at its start.
  void ShowContents(HWND owner) const;
  // The page that explains `step`.
  void ShowStep(HWND owner, Step step) const;
  // A page of the help file by its file name ("media_properties.htm").
  void ShowTopic(HWND owner, std::string_view topic) const;

 private:
  void Show(HWND owner, const std::string& address) const;

  std::string helpFile_;
};

}  // namespace gd
