/*
 * Stores each builder's copy as files that share a key and differ in extension. Write and
 * RemoveCopy work on this builder's own key, while LeftBehind and Discard deal with the copies of
 * others. A copy counts as left behind when its lock is absent or `held` says that nobody holds
 * it.
 */
#include "builder/ui/session/recovery.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "builder/project/project_file.h"
#include "package/replacing_file.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

constexpr char kCopyExtension[] = ".gdk";
constexpr char kOriginExtension[] = ".origin";
constexpr char kLockExtension[] = ".lock";

// A file that cannot be opened gives empty text, so a copy whose origin file is missing is treated
// as a project never saved.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  ReplacingFile file(path);
  // The commit runs only after a complete write, so a failed one does not replace the earlier
  // file.
  return file.Out().Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())) &&
         file.Commit(ReplacingFile::Flush::kToDisk);
}

void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

RecoveryFolder::RecoveryFolder(std::filesystem::path folder, std::string key)
    : folder_(std::move(folder)), key_(std::move(key)) {}

std::filesystem::path RecoveryFolder::PathFor(const std::string& key, const char* extension) const {
  return folder_ / PathFromUtf8(key + extension);
}

bool RecoveryFolder::Write(const ProjectRecord& project, const std::string& originalFile) {
  std::error_code ec;
  // An error here is not checked: the result of the writes below is what the caller gets.
  std::filesystem::create_directories(folder_, ec);
  // The name first: a copy is never found without the file it belongs to.
  return WriteText(PathFor(key_, kOriginExtension), originalFile) &&
         WriteProjectFile(PathFor(key_, kCopyExtension), project);
}

void RecoveryFolder::RemoveCopy() {
  // The copy goes first because LeftBehind searches for copies: if the second removal fails, the
  // origin file left alone is never offered.
  RemoveQuietly(PathFor(key_, kCopyExtension));
  RemoveQuietly(PathFor(key_, kOriginExtension));
}

std::vector<RecoveryCopy> RecoveryFolder::LeftBehind(
    const std::function<bool(const std::filesystem::path& lock)>& held) const {
  std::vector<RecoveryCopy> copies;
  std::error_code ec;
  // A folder that does not exist sets the error code and gives an empty list. An error while
  // stepping on ends the search with the copies found so far.
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() != kCopyExtension || !it->is_regular_file(ec)) continue;
    const std::string key = Utf8FromPath(path.stem());
    // This builder's own copy is never offered to itself, and its lock is not tested.
    if (key == key_) continue;
    const std::filesystem::path lock = PathFor(key, kLockExtension);
    if (std::filesystem::exists(lock, ec) && held(lock)) continue;  // its builder still runs
    // Does nothing if `held` has already deleted the lock or there was none.
    RemoveQuietly(lock);
    const std::filesystem::path origin = PathFor(key, kOriginExtension);
    copies.push_back({key, path, ReadText(origin), it->last_write_time(ec)});
  }
  std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.written > b.written; });
  return copies;
}

void RecoveryFolder::Discard(const RecoveryCopy& copy) const {
  RemoveQuietly(copy.project);
  RemoveQuietly(PathFor(copy.key, kOriginExtension));
  RemoveQuietly(PathFor(copy.key, kLockExtension));
}

}  // namespace gd
