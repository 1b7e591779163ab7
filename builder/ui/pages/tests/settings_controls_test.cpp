/*
 * Checks the tables that tie the controls of the Options and Create pages to project settings, and
 * the small rules that turn a click or typed text into a setting. The binding tables are held
 * against ProjectProperties, so that each bound setting is one the project table knows, and
 * against the tab tables, so that each control has one tab. The radio tables are checked by the
 * values they can produce. The click and seconds rules run over tables of cases, each case with
 * its own fresh state.
 */
#include "builder/ui/pages/settings_controls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "builder/project/property_table.h"
#include "builder/ui/frame_ids.h"

namespace gd {
namespace {

// Finds the table entry of a setting by its member pointer. std::get_if passes over entries whose
// field has another type, so a bool setting is compared with bool fields alone. Null means that
// the project table does not list the setting.
template <typename Member>
const Property<ProjectRecord>* PropertyOf(Member ProjectRecord::*member) {
  for (const auto& p : ProjectProperties()) {
    if (const auto* field = std::get_if<Member ProjectRecord::*>(&p.field); field && *field == member) return &p;
  }
  return nullptr;
}

// Every box and path box edits a setting the project file keeps (the setup
// test box alone is kept only while the builder runs), and no two edit one.
template <typename Binding>
void ExpectSavedAndDistinct(std::span<const Binding> bindings, std::set<std::string_view>& names,
                            std::set<int>& ids) {
  // The caller passes the same two sets for every table, so a control or setting that occurs in
  // two different tables fails just as one repeated within a table does.
  for (const Binding& b : bindings) {
    const auto* p = PropertyOf(b.setting);
    // The fatal check leaves this helper alone: the rest of this table is skipped, p is not
    // dereferenced when null, and the test goes on with the next table.
    ASSERT_NE(p, nullptr) << b.id;
    EXPECT_TRUE(ids.insert(b.id).second) << "control " << b.id << " bound twice";
    EXPECT_TRUE(names.insert(p->name).second) << p->name << " edited by two controls";
    if (p->name == "TestInstall") EXPECT_EQ(p->role, Role::kNotEdited);
    else EXPECT_EQ(p->role, Role::kEdited) << p->name << " would not be saved";
  }
}

TEST(SettingsControls, EveryBoundSettingIsKeptAndEditedByOneControl) {
  std::set<std::string_view> names;
  std::set<int> ids;
  ExpectSavedAndDistinct(OptionsPageBoxes(), names, ids);
  ExpectSavedAndDistinct(OptionsPagePaths(), names, ids);
  ExpectSavedAndDistinct(CreatePageBoxes(), names, ids);
  ExpectSavedAndDistinct(CreatePagePaths(), names, ids);
  // The boxes of both pages as the project table names them.
  for (const char* name : {"DesktopStart", "SplashStart", "Mute", "MuteVideo", "Loop", "Shuffle", "PlayOneRandom",
                           "ExitMouseMove", "ExitMouseButton", "ExitKeyboard", "ExitESC", "DisableTwoMonitors",
                           "AllowSetWallpaper", "HideUIGeneral", "HideUIPosition", "HideUIEffects", "HideUISound",
                           "HideUIBehavior", "DefaultMask", "DefaultEnterSound", "Output", "Outputx", "Execute",
                           "InstallWin", "AddRemove", "StartMenu", "DesktopShortcuts", "TestInstall"})
    EXPECT_TRUE(names.contains(name)) << name << " has no control";
}

// Each control stands on exactly one tab; every bound control is on one.
void ExpectPartition(std::span<const PageTab> tabs, const std::vector<int>& bound, int firstId, int lastId) {
  // Maps each control to the first tab that lists it; emplace refuses a second entry for the same
  // id, which is how a control on two tabs is found.
  std::map<int, int> tabOf;
  for (size_t t = 0; t < tabs.size(); ++t) {
    for (int id : tabs[t].controls) {
      EXPECT_TRUE(id >= firstId && id <= lastId) << id;
      EXPECT_TRUE(tabOf.emplace(id, static_cast<int>(t)).second) << id << " on two tabs";
    }
  }
  // Catches a bound control whose id lies outside firstId to lastId, which the loop over the range
  // below does not visit.
  for (int id : bound) EXPECT_TRUE(tabOf.contains(id)) << id << " on no tab";
  // The page's ids have no gaps: a control missing from the tables would show on every tab.
  for (int id = firstId; id <= lastId; ++id) EXPECT_TRUE(tabOf.contains(id)) << id << " on no tab";
}

TEST(SettingsControls, EachControlStandsOnOneTab) {
  std::vector<int> options;
  for (const auto& b : OptionsPageBoxes()) options.push_back(b.id);
  for (const auto& b : OptionsPagePaths()) options.push_back(b.id);
  for (const auto& r : OrderRadios()) options.push_back(r.id);
  for (const auto& r : SizeRadios()) options.push_back(r.id);
  for (const auto& r : PositionRadios()) options.push_back(r.id);
  // These three are in none of the binding or radio tables, so they are added by hand.
  options.insert(options.end(), {IDC_OPT_SECONDS, IDC_OPT_EFFECTS, IDC_OPT_SPEED});
  ASSERT_EQ(OptionsPageTabs().size(), 7u);
  // The range starts one past the tab control's own id. A control added after the last id named
  // here needs that bound moved, or its id fails the range check.
  ExpectPartition(OptionsPageTabs(), options, IDC_OPTIONS_TABS + 1, IDC_OPT_HIDE_BEHAVIOR);

  std::vector<int> create;
  for (const auto& b : CreatePageBoxes()) create.push_back(b.id);
  for (const auto& b : CreatePagePaths()) create.push_back(b.id);
  ASSERT_EQ(CreatePageTabs().size(), 3u);
  ExpectPartition(CreatePageTabs(), create, IDC_CREATE_TABS + 1, IDC_CREATE_SETUP_CD);
  // The link's tab holds the setup path.
  const auto setupTab = CreatePageTabs()[kSetupPackageTab].controls;
  EXPECT_NE(std::find(setupTab.begin(), setupTab.end(), IDC_CREATE_SETUP_OUTPUT), setupTab.end());
}

TEST(SettingsControls, RadiosCoverEveryChoiceOnce) {
  std::set<OrderChoice> orders;
  for (const auto& r : OrderRadios()) orders.insert(r.choice);
  EXPECT_EQ(orders, (std::set{OrderChoice::kSequential, OrderChoice::kRandom, OrderChoice::kShuffle}));
  std::set<int32_t> codes;
  // Every size is paired with every position. The set drops repeats, so several pairs may share a
  // code, but together they must give exactly 0 to 5.
  for (const auto& s : SizeRadios())
    for (const auto& p : PositionRadios()) codes.insert(ComposeSizeAndPosition(s.choice, p.choice));
  EXPECT_EQ(codes, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(SettingsControls, AClickSetsItsSettingButTheLastExitConditionStays) {
  using R = ProjectRecord;
  // The value in shown is expected twice: as the result of ApplyBoxClick, which tells how the box
  // must look, and as the setting's value afterwards. When the click is refused it differs from
  // checked, as in case 3: mouse movement is the one exit condition, clearing it is asked for, and
  // it stays true.
  struct Case {
    std::vector<bool R::*> setBefore;
    bool R::*clicked;
    bool checked;
    bool shown;
  };
  const Case cases[] = {
      {{&R::exitOnMouseMove}, &R::mute, true, true},
      {{&R::exitOnMouseMove, &R::mute}, &R::mute, false, false},
      {{&R::exitOnMouseMove, &R::exitOnKeyboard}, &R::exitOnKeyboard, false, false},
      {{&R::exitOnMouseMove}, &R::exitOnMouseMove, false, true},
      {{&R::exitOnMouseButton}, &R::exitOnMouseButton, false, true},
      {{&R::exitOnKeyboard}, &R::exitOnKeyboard, false, true},
      {{&R::exitOnEscape}, &R::exitOnEscape, false, true},
      {{&R::exitOnEscape}, &R::exitOnKeyboard, true, true},
      // The rule is about exit conditions only: another box may go with them all clear.
      {{&R::exitOnEscape, &R::hideSoundPage}, &R::hideSoundPage, false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ProjectRecord s;  // every box clear
    for (auto member : c.setBefore) s.*member = true;
    EXPECT_EQ(ApplyBoxClick(s, c.clicked, c.checked), c.shown) << "case " << i;
    EXPECT_EQ(s.*c.clicked, c.shown) << "case " << i;
    // Each case begins with at least one exit condition set, so one must still be set after the
    // click.
    EXPECT_TRUE(s.exitOnMouseMove || s.exitOnMouseButton || s.exitOnKeyboard || s.exitOnEscape) << "case " << i;
  }
}

TEST(SettingsControls, SecondsTextIsHeldToOneToSixty) {
  // Leading blanks are skipped and reading stops at the first character that is not a digit, so
  // "12x" gives 12. Text without a number gives 1, and a number too large for the type goes to the
  // limit on its own side, 60 or 1.
  const std::pair<const char*, int32_t> cases[] = {
      {"5", 5},   {"1", 1},   {"60", 60}, {"0", 1},          {"61", 60}, {"999", 60},
      {"", 1},    {" 7", 7},  {"12x", 12}, {"99999999999999999999", 60}, {"-4", 1},
      {"-99999999999999999999", 1}, {"abc", 1},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(SecondsFromText(text), seconds) << '"' << text << '"';
}

}  // namespace
}  // namespace gd
