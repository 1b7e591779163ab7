// Which control of the Options and Create pages edits which setting, the tab
// each control stands on, and the rules the pages apply while the user edits.
// Plain tables without windows: the pages bind their controls through them and
// the native tests check them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "builder/project/codes.h"
#include "builder/project/project_pages.h"
#include "builder/project/project_record.h"

namespace gd {

// A check box and the setting it edits.
struct SettingBox {
  int id;
  bool ProjectRecord::*setting;
};
// A path box and the setting it edits.
struct SettingPath {
  int id;
  std::string ProjectRecord::*setting;
};

template <typename Choice>
struct RadioChoice {
  int id;
  Choice choice;
};

// One tab of a page: its caption and the controls shown while it is chosen.
struct PageTab {
  std::string_view caption;
  std::span<const int> controls;
};

std::span<const SettingBox> OptionsPageBoxes();
std::span<const SettingPath> OptionsPagePaths();
std::span<const RadioChoice<OrderChoice>> OrderRadios();
std::span<const RadioChoice<SizeChoice>> SizeRadios();
std::span<const RadioChoice<PositionChoice>> PositionRadios();
std::span<const PageTab> OptionsPageTabs();

std::span<const SettingBox> CreatePageBoxes();
std::span<const SettingPath> CreatePagePaths();
std::span<const PageTab> CreatePageTabs();
// The tab of the Create page that the note's "click here" shows.
inline constexpr int kSetupPackageTab = 2;

// The box of `setting` was clicked and shows `checked` now: the setting takes
// it, unless it was the last exit condition set, which stays set. Returns the
// state the box must show.
bool ApplyBoxClick(ProjectRecord& settings, bool ProjectRecord::*setting, bool checked);

// The seconds box's text as the setting takes it: a number held to 1..60;
// no digits count as the smallest.
int32_t SecondsFromText(std::string_view text);

}  // namespace gd
