// The project file: an XML text written in one fixed layout and read back by
// a tolerant tag scanner.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "builder/project/project_record.h"

namespace gd {

inline constexpr std::string_view kProjectElement = "Project";
inline constexpr std::string_view kItemElement = "Item";

// The whole file text, every line ended by CR LF.
std::string WriteProjectText(const ProjectRecord& project);
// Replaces the file in one step once the new text is on the disk; false when
// it cannot be written completely, and the earlier file is then as it was.
bool WriteProjectFile(const std::filesystem::path& path, const ProjectRecord& project);

enum class ProjectReadStatus {
  kOk,
  kUnreadable,  // missing or unreadable file
  kBadNumber,   // an Integer or Cardinal element whose text is no number
};

struct ProjectReadResult {
  ProjectReadStatus status = ProjectReadStatus::kOk;
  // The first Project element; empty when the text holds none (scattering
  // then fails) or when reading failed.
  std::optional<ProjectRecord> project;
  // The element whose value could not be read.
  std::string badElement;
};

ProjectReadResult ReadProjectText(std::string text);
ProjectReadResult ReadProjectFile(const std::filesystem::path& path);

}  // namespace gd
