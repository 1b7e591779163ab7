/*
 * Decides whether a setup record names an acceptable place for its screensaver, and builds that
 * place or a sentence of refusal. CheckInstallTarget takes the system folder, the file name and
 * the subfolder in turn and stops at the first problem. FileNameProblem judges the file name and
 * each part of the subfolder by the same rules, so the parts that JoinWindowsPath puts together
 * have already passed.
 */
#include "installer/core/install_target.h"

#include <array>

#include "package/ascii_case.h"

namespace gd {

namespace {

constexpr std::string_view kForbidden = "<>:\"/\\|?*";

// Names Windows gives to devices in every folder: "CON.scr" is the console.
bool IsDeviceName(std::string_view name) {
  // The name is cut at its first dot, so "con.old.scr" is caught as "CON" too.
  const std::string stem = UpperAscii(name.substr(0, name.find('.')));
  static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  for (auto device : kPlain)
    if (stem == device) return true;
  // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 do not.
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

}  // namespace

std::optional<std::string> FileNameProblem(std::string_view name) {
  // This must come first: the later call to back() needs at least one character.
  if (name.empty()) return "The name is empty.";
  if (name == "." || name == "..") return Quoted(name) + " names a folder, not a file.";
  // The colon is forbidden below as well; testing here gives "C:x" the more fitting sentence.
  if (name.size() >= 2 && name[1] == ':') return Quoted(name) + " names a drive.";
  for (char c : name) {
    // The cast matters where char is signed: code-page bytes above 127 would be negative and pass
    // for control characters.
    if (static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos)
      return Quoted(name) + " holds a character Windows does not allow in names.";
  }
  // Windows drops a trailing dot or blank, so the name would not be the one checked.
  if (name.back() == '.' || name.back() == ' ') return Quoted(name) + " ends in a dot or a blank.";
  if (IsDeviceName(name)) return Quoted(name) + " is the name of a device.";
  return std::nullopt;
}

std::variant<InstallTarget, std::string> CheckInstallTarget(const SetupRecord& record) {
  InstallTarget target;
  if (EqualsNoCase(record.systemFolder, "<Windows>\\")) {
    target.systemFolder = SystemFolder::kWindows;
  } else if (EqualsNoCase(record.systemFolder, "<Program Files>\\")) {
    target.systemFolder = SystemFolder::kProgramFiles;
  } else {
    return "This setup asks for the unknown folder " + Quoted(record.systemFolder) +
           ". Only the Windows folder and the program files folder are known.";
  }

  if (auto problem = FileNameProblem(record.screensaverName))
    return "This setup's screensaver file name is not a plain file name: " + *problem;
  const std::string_view name = record.screensaverName;
  // A length of 4 or less is refused, so a bare ".scr" fails and some name is left before the
  // extension.
  if (name.size() <= 4 || !EqualsNoCase(name.substr(name.size() - 4), ".scr"))
    return "This setup's screensaver file name " + Quoted(record.screensaverName) + " does not end in \".scr\".";
  target.fileName = record.screensaverName;

  // The subfolder may have several parts; either slash separates them, and one
  // trailing separator is allowed, as people type it.
  std::string_view sub = record.subfolder;
  // A leading slash would make the path start at a root. This also refuses a lone "\" before the
  // trailing one is stripped.
  if (!sub.empty() && (sub.front() == '\\' || sub.front() == '/'))
    return "This setup's subfolder " + Quoted(record.subfolder) + " is not relative to the install folder.";
  if (!sub.empty() && (sub.back() == '\\' || sub.back() == '/')) sub.remove_suffix(1);
  // "Games/Space\" has lost its last slash here and yields "Games", then "Space", joined as
  // "Games\Space". A ".." part is refused by FileNameProblem, so the path cannot climb out.
  while (!sub.empty()) {
    const size_t end = sub.find_first_of("\\/");
    const std::string_view part = sub.substr(0, end);
    if (auto problem = FileNameProblem(part))
      return "This setup's subfolder " + Quoted(record.subfolder) + " is not a folder inside the install folder: " +
             *problem;
    target.subfolder = target.subfolder.empty() ? std::string(part) : JoinWindowsPath(target.subfolder, part);
    sub = end == std::string_view::npos ? std::string_view{} : sub.substr(end + 1);
    // A separator with nothing after it would end the loop unnoticed: "Games\\" still has one
    // after the strip. An empty part in the middle, as in "Games\\Space", is refused by
    // FileNameProblem on the next round.
    if (end != std::string_view::npos && sub.empty())
      return "This setup's subfolder " + Quoted(record.subfolder) + " has an empty part.";
  }
  return target;
}

std::string JoinWindowsPath(std::string_view folder, std::string_view part) {
  std::string joined(folder);
  // A root such as "C:\" gets no second separator, and an empty folder gives the part alone.
  if (!joined.empty() && joined.back() != '\\') joined += '\\';
  joined += part;
  return joined;
}

std::string FileStem(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  // The last dot counts, so "a.b.scr" gives "a.b". A name whose only dot comes first is kept
  // whole.
  return std::string(dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot));
}

}  // namespace gd
