/*
 * Maps a build's result code and its list of unreadable members to display text, keeping no state
 * between calls.
 */
#include "builder/compile/build_messages.h"

#include <algorithm>

#include "builder/compile/build_job.h"

namespace gd {

std::string BuildResultMessage(int result) {
  if (result == kBuildOk || result == kBuildCancelled) return {};
  std::string text = std::string(kApplicationTitle) + " could not create screen saver file.\r\r";
  switch (result) {
    case kBuildSetupStubMissing:
      return text + "File setup.bin is missing or invalid";
    case kBuildSaverStubMissing:
      return text + "File saver.bin is missing or invalid";
    // Covers kBuildWriteFailed and any other code without a case of its own.
    default:
      return text + "Make sure the Display Properties window is not open";
  }
}

std::string UnreadableFilesMessage(const std::vector<std::string>& messages) {
  std::string text;
  const size_t shown = std::min(messages.size(), kMostUnreadableFilesShown);
  // The break goes before each message but the first, so the text never ends in one. With 23
  // messages, 20 lines are followed by "and 3 more"; exactly 20 get no closing line.
  for (size_t i = 0; i < shown; ++i) text += (i > 0 ? "\r\n" : "") + messages[i];
  if (messages.size() > shown) text += "\r\nand " + std::to_string(messages.size() - shown) + " more";
  return text;
}

std::string ProjectUnreadableMessage() {
  return std::string(kApplicationTitle) + " could not open the project.";
}

}  // namespace gd
