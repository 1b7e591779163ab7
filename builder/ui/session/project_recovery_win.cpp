#include "builder/ui/session/project_recovery_win.h"

#include <cstdlib>

#include "builder/compile/build_messages.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string RestoreQuestion(const RecoveryCopy& copy) {
  std::string question(kApplicationTitle);
  question.append(" did not close properly last time. Your unsaved changes to ");
  if (copy.originalFile.empty()) {
    question.append("a new project");
  } else {
    question.append("\"").append(FileNameOf(copy.originalFile)).append("\"");
  }
  return question.append(" were kept.\r\n\r\nDo you want to restore them?");
}

ProjectRecovery::ProjectRecovery() : folder_(UserRecoveryFolder(), ThisBuildersRecoveryKey()) {
  if (!folder_.Folder().empty()) lock_ = std::make_unique<RecoveryLock>(folder_.LockFile());
}

UINT ProjectRecovery::IntervalMilliseconds() {
  if (const char* test = std::getenv("GD_TEST_RECOVERY_MS")) {
    const long ms = std::strtol(test, nullptr, 10);
    if (ms > 0) return static_cast<UINT>(ms);
  }
  return RecoveryFolder::kCopyEveryMilliseconds;
}

void ProjectRecovery::Tick(const ProjectSession& session) {
  // Without its lock a copy could be taken for one left behind by a running builder.
  if (!lock_ || !lock_->Held()) return;
  if (!session.Modified()) {
    Drop();
    return;
  }
  copied_ = folder_.Write(Gather(session.Pages()), session.FileName()) || copied_;
}

void ProjectRecovery::Drop() {
  if (!copied_) return;
  folder_.RemoveCopy();
  copied_ = false;
}

bool ProjectRecovery::OfferLeftBehind(ProjectSession& session,
                                      const std::function<bool(const std::string& question)>& ask) {
  if (folder_.Folder().empty()) return false;
  const std::vector<RecoveryCopy> left = folder_.LeftBehind(HeldByARunningBuilder);
  if (left.empty()) return false;
  const RecoveryCopy& newest = left.front();
  if (!ask(RestoreQuestion(newest))) {
    folder_.Discard(newest);
    return false;
  }
  if (!session.RecoverProject(Utf8FromPath(newest.project), newest.originalFile)) return false;
  // The restored project gets its own copy at once; the one left behind goes
  // only when that is written, so the changes are never in no copy at all.
  Tick(session);
  if (copied_) folder_.Discard(newest);
  return true;
}

}  // namespace gd
