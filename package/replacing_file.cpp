/*
 * Output goes to a work file beside the target; Commit closes it and renames it over the target,
 * while destruction without a commit removes it.
 */
#include "package/replacing_file.h"

#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace gd {

// Each initializer uses the member before it, so the declaration order target_, work_, out_ must
// stay.
ReplacingFile::ReplacingFile(std::filesystem::path target)
    : target_(std::move(target)), work_(WorkPathFor(target_)), out_(OutputFile::Create(work_)) {}

ReplacingFile::~ReplacingFile() {
  if (committed_ || !out_.IsOpen()) return;  // a work file never made is never deleted
  out_.Close();
  std::error_code ignored;
  std::filesystem::remove(work_, ignored);
}

std::filesystem::path ReplacingFile::WorkPathFor(const std::filesystem::path& target) {
  std::filesystem::path work = target;
  work += ".partial";
  return work;
}

bool ReplacingFile::Commit(Flush flush) {
  if (committed_ || !out_.IsOpen()) return false;
  // The steps short-circuit: a failed flush or close means no rename, so an incompletely stored
  // file never replaces the target.
  const bool stored = (flush == Flush::kToSystem || out_.FlushToDisk()) && out_.Close();
  committed_ = stored && ReplaceFileWith(work_, target_);
  if (!committed_) {
    std::error_code ignored;
    std::filesystem::remove(work_, ignored);
  }
  return committed_;
}

bool ReplaceFileWith(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
  // Write-through: the call returns once the new name is on the disk too.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec;
#endif
}

}  // namespace gd
