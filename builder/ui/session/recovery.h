// Recovery copies of open projects, so that a crash or a power cut loses at
// most the last couple of minutes. Each running builder keeps its own copy in
// the recovery folder (the user's application data), named by a key of its
// own: the project in the project file's format, beside it the name of the
// file the project came from, and a lock file that the builder holds for as
// long as it runs. A copy whose lock nobody holds was left by a builder that
// did not end cleanly: the next start offers to restore it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "builder/project/project_record.h"

namespace gd {

struct RecoveryCopy {
  std::string key;
  std::filesystem::path project;  // the copy itself
  std::string originalFile;       // the project's own file; empty for one never saved
  std::filesystem::file_time_type written;
};

class RecoveryFolder {
 public:
  // How often a changed project is copied.
  static constexpr int kCopyEveryMilliseconds = 2 * 60 * 1000;

  RecoveryFolder(std::filesystem::path folder, std::string key);

  const std::filesystem::path& Folder() const { return folder_; }
  // The lock this builder holds while it runs (made by the window side).
  std::filesystem::path LockFile() const { return PathFor(key_, ".lock"); }
  // This builder's own copy.
  std::filesystem::path OwnCopy() const { return PathFor(key_, ".gdk"); }

  // Writes this builder's copy: beside the earlier one, replacing it in one
  // step, so a copy is never half written. False when it cannot be written.
  bool Write(const ProjectRecord& project, const std::string& originalFile);
  // The project was saved or closed cleanly: its copy goes.
  void RemoveCopy();

  // Copies left by builders that ended without removing them, newest first.
  // `held` says whether a lock is still held by a running builder; the locks of
  // those that are not held are deleted.
  std::vector<RecoveryCopy> LeftBehind(const std::function<bool(const std::filesystem::path& lock)>& held) const;
  // Deletes a copy left behind (turned down, or restored and copied anew).
  void Discard(const RecoveryCopy& copy) const;

 private:
  std::filesystem::path PathFor(const std::string& key, const char* extension) const;

  std::filesystem::path folder_;
  std::string key_;
};

}  // namespace gd
