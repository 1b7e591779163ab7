// What the builder's pages hold of a project, and the rules that move it into
// a project record (gathering) and back (scattering). The windows bind their
// controls to this; nothing here needs a control.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/project/codes.h"
#include "builder/project/project_record.h"
#include "package/text_lines.h"

namespace gd {

enum class OrderChoice : int32_t { kSequential = 0, kRandom = 1, kShuffle = 2 };

struct ProjectPages {
  std::vector<std::string> media;  // full paths, in list order
  TItemSettingsArray items;        // index for index beside `media`
  std::vector<std::string> music;
  SizeChoice size = SizeChoice::kResize;
  PositionChoice position = PositionChoice::kCenter;
  std::optional<OrderChoice> order = OrderChoice::kSequential;  // empty: no radio set
  double seconds = 5;                                           // spin edit value
  int32_t effectSpeed = 5;
  std::string effects;  // selection bytes of the checked effects
  int32_t gradientNum = 1;
  // The settings copied one to one between a control and the record, plus the
  // language and the two install folders held since the project was made or
  // opened. Its other members are not used.
  ProjectRecord edited;

  bool operator==(const ProjectPages&) const = default;

  // The state of a new project.
  static ProjectPages NewProject();
};

// Media and music lists as stored in a record: each line ended by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

ProjectRecord Gather(const ProjectPages& pages);

// Sets `pages` from `project` step by step. Fails when `MediaItems` has fewer
// items than `Files` has lines; what was set before that stays set.
// `installedLanguages` is the list that begins with the default language.
bool Scatter(const ProjectRecord& project, const std::vector<std::string>& installedLanguages,
             ProjectPages& pages);

// Rules the page controls apply while editing.
inline constexpr int32_t kLeastProjectSeconds = 1;
inline constexpr int32_t kMostProjectSeconds = 60;
// Seconds held to kLeastProjectSeconds..kMostProjectSeconds.
int32_t ClampSeconds(int32_t seconds);
int32_t ClampEffectSpeed(int32_t speed);
int32_t CheckedGradientNum(int32_t gradientNum);
// -1 when `value` equals the project's `Seconds`, so the item follows it.
int32_t ItemDuration(int32_t value, int32_t projectSeconds);
// The title's forbidden file-name characters become "_".
std::string TitleWithAllowedCharacters(std::string_view title);
// Exit conditions mouse move, mouse button, keyboard, Escape: after box
// `clicked` changed, at least one stays set.
void KeepOneExitCondition(ProjectRecord& settings, bool ProjectRecord::*clicked);
// The installed name matching `name` without regard to letter case, else the
// default language.
std::string MatchLanguage(std::string_view name, const std::vector<std::string>& installedLanguages);

}  // namespace gd
