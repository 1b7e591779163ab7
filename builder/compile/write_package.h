// Writes a project out as a compiled screensaver or a setup package, in one
// pass. Members stored raw (all of a preview's, large items, and those that
// compressing would not shrink) are copied from their files; the others are read
// whole and compressed, a few at a time.
#pragma once

#include <filesystem>

#include "builder/compile/build_job.h"

namespace gd {

// The target with the extension the kind forces: ".exe" for a setup, ".scr"
// otherwise.
std::filesystem::path ForcedTarget(const std::filesystem::path& target, BuildKind kind);

// Progress maximum: items + music files + 4, plus 2 for a setup.
int ProgressMaximum(const ProjectRecord& project, BuildKind kind);

// Writes ForcedTarget(target): into a work file beside it, which replaces the
// target in one step once the whole package is written and flushed (a running
// copy of the target is stopped just before). Returns a BuildResult; on any
// result but kBuildOk the earlier target is byte for byte as it was, no work
// file is left behind and no running copy was stopped. A build cancelled while
// its package is flushed to the disk ends when the flush does.
int WritePackage(const ProjectRecord& project, BuildKind kind, const std::filesystem::path& target,
                 const BuildEnvironment& env, const BuildEvents& events);

}  // namespace gd
