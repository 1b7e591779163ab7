// The save dialogs of a build's target: a screensaver (.scr) or a setup (.exe).
// The build commands show them with an options panel mirroring the Create
// page's boxes; the Create page's Browse buttons show them without.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "builder/compile/build_job.h"
#include "builder/ui/create/build_command.h"

namespace gd {

// `options` null: no panel. Otherwise the panel shows them and, on OK, they
// take its states. The chosen path, or nothing on Cancel.
std::optional<std::string> ChooseBuildTarget(HWND owner, BuildKind kind, const std::string& proposed,
                                             SaveOptions* options);

}  // namespace gd
