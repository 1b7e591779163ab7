// The build without windows: gdbuild <project file> [--out <path>] [--setup | --preview].
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "builder/compile/build_job.h"

namespace gd {

inline constexpr int kHeadlessProjectUnreadable = 2;  // also: bad command line

struct HeadlessOptions {
  std::filesystem::path project;
  std::optional<std::filesystem::path> out;
  bool setup = false;
  // A quick build with members stored raw, as the builder's Preview makes; written
  // to the temporary folder's SSPREV.SCR unless --out names another file.
  bool preview = false;
};

// `args` without the program name; nullopt when they do not fit the usage.
std::optional<HeadlessOptions> ParseHeadlessArgs(const std::vector<std::filesystem::path>& args);

inline constexpr std::string_view kHeadlessUsage =
    "usage: gdbuild <project file> [--out <path>] [--setup | --preview]";

// Reads and takes over the project as opening it in the builder does, builds it
// and prints progress to `out`, messages to `err`. `cancelled` is asked while
// the build writes (BuildEvents::cancelled). Returns the build's result, or
// kHeadlessProjectUnreadable when the project cannot be read or names no
// target.
int RunHeadlessBuild(const HeadlessOptions& options, const BuildEnvironment& env, std::ostream& out,
                     std::ostream& err, std::function<bool()> cancelled = {});

// What a cancelled build prints.
inline constexpr std::string_view kHeadlessCancelled = "Cancelled: nothing was written.";

}  // namespace gd
