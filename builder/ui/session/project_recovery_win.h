// The builder's side of recovery copies (recovery.h): this builder's lock and
// copy, a copy of a changed project every couple of minutes, the copy dropped
// when the project is saved, replaced or closed cleanly, and at start the
// question about a copy that a builder which did not end cleanly left behind.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "builder/ui/session/project_session.h"
#include "builder/ui/session/recovery.h"
#include "builder/ui/session/recovery_win.h"

namespace gd {

// "Glimmerdeck 4 did not close properly last time. Your unsaved changes to
// "Sea.gdk" were kept. Do you want to restore them?"
std::string RestoreQuestion(const RecoveryCopy& copy);

class ProjectRecovery {
 public:
  ProjectRecovery();

  // How often a changed project is copied: two minutes, or what the tests set
  // in GD_TEST_RECOVERY_MS.
  static UINT IntervalMilliseconds();

  // Copies a changed project; an unchanged one needs no copy.
  void Tick(const ProjectSession& session);
  // The project was saved, replaced or closed cleanly.
  void Drop();
  // Offers the newest copy left behind, if any: `ask` says Yes to restore it
  // into `session` (as changed, under its own file's name), No to delete it.
  // True when a project was restored.
  bool OfferLeftBehind(ProjectSession& session, const std::function<bool(const std::string& question)>& ask);

 private:
  RecoveryFolder folder_;
  std::unique_ptr<RecoveryLock> lock_;
  bool copied_ = false;
};

}  // namespace gd
