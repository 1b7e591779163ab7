/*
 * Turns command-line arguments into options and carries one build through to an exit code. The
 * project read from disk is scattered over new pages and gathered again, and only that gathered
 * record reaches WritePackage. Progress and success go to one stream, failures to the other.
 * Failures before the build return kHeadlessProjectUnreadable; after that the build's own result
 * is returned.
 */
#include "builder/compile/headless_build.h"

#include "builder/compile/build_messages.h"
#include "builder/project/stored_path.h"
#include "builder/compile/write_package.h"
#include "builder/project/languages.h"
#include "builder/project/project_file.h"
#include "builder/project/project_pages.h"
#include "package/utf8_text.h"

namespace gd {

namespace {

// Message box texts break lines with carriage returns.
std::string ConsoleText(std::string text) {
  // Replaced one for one, so the "\r\r" after the title becomes a blank line.
  for (char& c : text)
    if (c == '\r') c = '\n';
  return text;
}

}  // namespace

std::optional<HeadlessOptions> ParseHeadlessArgs(const std::vector<std::filesystem::path>& args) {
  HeadlessOptions o;
  bool haveProject = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--setup") {
      o.setup = true;
    } else if (args[i] == "--preview") {
      o.preview = true;
    } else if (args[i] == "--out") {
      // The next argument is taken as the path whatever it looks like: "--out --setup" names a
      // file "--setup" and leaves setup off. A second --out, or one with nothing after it, is
      // refused.
      if (i + 1 >= args.size() || o.out) return std::nullopt;
      o.out = args[++i];
    } else if (!haveProject && !args[i].empty() && args[i].native().front() != '-') {
      o.project = args[i];
      haveProject = true;
    } else {
      return std::nullopt;
    }
  }
  if (!haveProject || (o.setup && o.preview)) return std::nullopt;
  return o;
}

int RunHeadlessBuild(const HeadlessOptions& options, const BuildEnvironment& env, std::ostream& out,
                     std::ostream& err, std::function<bool()> cancelled) {
  const ProjectReadResult read = ReadProjectFile(options.project);
  if (read.status != ProjectReadStatus::kOk) {
    err << ProjectUnreadableMessage() << "\n";
    return kHeadlessProjectUnreadable;
  }
  // Take the project over as opening it does: languages, gradient, ranges.
  ProjectPages pages = ProjectPages::NewProject();
  if (!read.project ||
      !Scatter(*read.project, InstalledLanguages(FileNamesIn(env.languagesFolder)), pages)) {
    err << kProjectCorrupted << "\n";
    return kHeadlessProjectUnreadable;
  }
  const ProjectRecord project = Gather(pages);

  const BuildKind kind =
      options.setup ? BuildKind::kSetup : options.preview ? BuildKind::kPreview : BuildKind::kScreensaver;
  std::filesystem::path target;
  if (options.out)
    target = *options.out;
  else if (options.preview)
    target = env.tempFolder / kPreviewScreensaverName;
  else
    target = StoredPath(options.setup ? project.setupOutput : project.screensaverOutput);
  // An empty path given with --out ends here too, since it takes precedence over the project's
  // own.
  if (target.empty()) {
    err << "The project names no output file; give one with --out.\n";
    return kHeadlessProjectUnreadable;
  }
  // Serves only the closing message; WritePackage is handed the target as it was before this call.
  const std::filesystem::path written = ForcedTarget(target, kind);

  int maximum = 0, done = 0;
  BuildEvents events;
  events.setMaximum = [&](int m) { maximum = m; };
  // The third of 12 steps prints "[3/12]", flushed at once so a reading script can follow. These
  // callbacks refer to locals and must not outlive this call.
  events.step = [&] { out << "[" << ++done << "/" << maximum << "]\n" << std::flush; };
  events.report = [&](const std::string& message) { err << message << "\n"; };
  events.cancelled = std::move(cancelled);
  const int result = WritePackage(project, kind, target, env, events);
  if (result == kBuildOk)
    out << "Built " << Utf8FromPath(written) << "\n";
  else if (result == kBuildCancelled)
    err << kHeadlessCancelled << "\n";
  else
    err << ConsoleText(BuildResultMessage(result)) << "\n";
  return result;
}

}  // namespace gd
