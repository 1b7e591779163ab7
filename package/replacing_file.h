// A new version of a file, written beside it and put in its place in one step.
// Until Commit succeeds, whatever goes wrong (a full disk, a folder that refuses
// writing, a build that fails half-way), the file that was there stays byte for
// byte as it was.
#pragma once

#include <filesystem>

#include "package/binary_file.h"

namespace gd {

class ReplacingFile {
 public:
  // Creates the work file in the target's own folder, so that putting it in
  // place is a rename within one volume. Not open when the folder refuses it.
  explicit ReplacingFile(std::filesystem::path target);
  // Deletes the work file unless it was committed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool IsOpen() const { return out_.IsOpen(); }
  OutputFile& Out() { return out_; }

  // The target's name with ".partial" added, in its folder.
  static std::filesystem::path WorkPathFor(const std::filesystem::path& target);

  enum class Flush {
    kToSystem,  // enough for a file that is used at once and then thrown away
    kToDisk,    // waits until the disk holds it, so a power cut after the rename cannot leave it half written
  };
  // Closes the work file and puts it in the target's place, replacing what was
  // there. False when anything written could not be stored or the target cannot
  // be replaced; the work file is then deleted and the target is as it was.
  bool Commit(Flush flush);

 private:
  std::filesystem::path target_;
  std::filesystem::path work_;
  OutputFile out_;
  bool committed_ = false;
};

// Puts `from` in the place of `to` in one step, replacing `to` when it exists.
// Both must lie in one folder (one volume). False when the system refuses.
bool ReplaceFileWith(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace gd
