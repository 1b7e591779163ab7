#include "builder/ui/create/cd_staging.h"

#include <system_error>
#include <vector>

namespace gd {

namespace fs = std::filesystem;

namespace {

// Read-only files are made writable first: on Windows a read-only file cannot be deleted.
bool DeleteFileEvenReadOnly(const fs::path& file) {
  std::error_code error;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, error);
  fs::remove(file, error);
  return !error;
}

// Empties `folder`; returns how many files and folders stayed.
int EmptyFolder(const fs::path& folder) {
  // The entries are listed before any goes, so the listing does not run over a changing folder.
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) entries.push_back(*it);
  if (error) return 1;  // a folder that cannot be listed keeps what is in it

  int leftOver = 0;
  for (const fs::directory_entry& entry : entries) {
    std::error_code kindError;
    const bool folderEntry = entry.is_directory(kindError) && !entry.is_symlink(kindError);
    if (folderEntry) {
      leftOver += EmptyFolder(entry.path());
      std::error_code removeError;
      fs::remove(entry.path(), removeError);
      if (removeError) ++leftOver;
    } else if (!DeleteFileEvenReadOnly(entry.path())) {
      std::error_code existsError;
      if (fs::symlink_status(entry.path(), existsError).type() != fs::file_type::not_found) ++leftOver;
    }
  }
  return leftOver;
}

}  // namespace

std::string AutorunText(std::string_view setupFileName) {
  const std::string name(setupFileName);
  return "[autorun]\r\nOPEN=" + name + "\r\nICON=" + name + "\r\n";
}

std::string NotAllDeletedText(int leftOver) {
  return "Could not delete " + std::to_string(leftOver) + " files/folders in burn area";
}

std::string StagingClearResult::ErrorText() const {
  switch (outcome) {
    case StagingClearOutcome::kCleared: return {};
    case StagingClearOutcome::kRefusedWhileBurning: return std::string(kRefusedWhileBurningText);
    case StagingClearOutcome::kNoFolderGiven: return std::string(kNoFolderGivenText);
    case StagingClearOutcome::kFolderMissing: return std::string(kFolderMissingText);
    case StagingClearOutcome::kNotAllDeleted: return NotAllDeletedText(leftOver);
  }
  return {};
}

StagingClearResult ClearStagingFolder(const fs::path& folder, bool burning) {
  if (burning) return {StagingClearOutcome::kRefusedWhileBurning};
  if (folder.empty()) return {StagingClearOutcome::kNoFolderGiven};
  std::error_code error;
  if (!fs::is_directory(folder, error)) return {StagingClearOutcome::kFolderMissing};
  const int leftOver = EmptyFolder(folder);
  if (leftOver > 0) return {StagingClearOutcome::kNotAllDeleted, leftOver};
  return {};
}

}  // namespace gd
