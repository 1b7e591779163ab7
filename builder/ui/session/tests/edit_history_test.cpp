/*
 * Drives the undo history with whole list states: Record takes the state before and after a
 * change, and Undo and Redo return the state to show, or nothing at either end. The tests also
 * follow the saved mark as the position moves, the limit on kept changes and the copying of lists
 * between pages and a state.
 */
#include "builder/ui/session/edit_history.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// A state of `n` media rows named r0.., each with its label, and one song.
ListsState Rows(std::vector<std::string> names, std::vector<size_t> selected = {}) {
  ListsState s;
  for (const std::string& name : names) {
    s.media.push_back("C:\\p\\" + name + ".jpg");
    ItemSetting item;
    item.labelText = "label " + name;
    s.items.push_back(item);
  }
  s.music = {"C:\\m\\song.mp3"};
  s.selectedMedia = std::move(selected);
  return s;
}

TEST(EditHistory, UndoAndRedoWalkTheChangesWithTheirNames) {
  const ListsState a = Rows({"x", "y", "z"}, {0}), b = Rows({"y", "z"}, {0}), c = Rows({}, {});
  EditHistory h(a);
  EXPECT_FALSE(h.CanUndo());
  EXPECT_EQ(h.UndoName(), "");
  h.Record("Remove 1 Item", a, b);
  h.Record("Remove All", b, c);
  EXPECT_EQ(h.UndoName(), "Remove All");
  EXPECT_EQ(h.Undo(), b);
  EXPECT_EQ(h.UndoName(), "Remove 1 Item");
  EXPECT_EQ(h.RedoName(), "Remove All");
  EXPECT_EQ(h.Undo(), a);
  // An Undo at the oldest state must leave the position alone, or the Redo below would not give b.
  EXPECT_FALSE(h.Undo().has_value());
  EXPECT_EQ(h.Redo(), b);
  EXPECT_EQ(h.Redo(), c);
  EXPECT_FALSE(h.Redo().has_value());
  EXPECT_EQ(h.RedoName(), "");
}

TEST(EditHistory, ANewChangeCutsOffWhatCouldBeRedone) {
  const ListsState a = Rows({"x"}), b = Rows({"x", "y"}), c = Rows({"x", "q"});
  EditHistory h(a);
  h.Record("Add 1 Item", a, b);
  ASSERT_TRUE(h.Undo());
  // The position is back at a, so this change takes the place of the step to b, and Redo now leads
  // to c.
  h.Record("Add 1 Item", a, c);
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.Undo(), a);
  EXPECT_EQ(h.Redo(), c);
}

TEST(EditHistory, TheSavedStateIsKnownWhereverUndoAndRedoGo) {
  const ListsState a = Rows({"x"}), b = Rows({"x", "y"}), c = Rows({"x", "y", "z"});
  EditHistory h(a);
  EXPECT_TRUE(h.AtSavedState());
  h.Record("Add 1 Item", a, b);
  EXPECT_FALSE(h.AtSavedState());
  // Marks b, the present position. From here c and a count as unsaved, and coming back to b from
  // either side counts as saved.
  h.MarkSaved();
  h.Record("Add 1 Item", b, c);
  EXPECT_FALSE(h.AtSavedState());
  h.Undo();
  EXPECT_TRUE(h.AtSavedState()) << "back at what the file holds";
  h.Undo();
  EXPECT_FALSE(h.AtSavedState());
  h.Redo();
  EXPECT_TRUE(h.AtSavedState());
  // Saved, then undone, then a new change: the saved state can no longer come back.
  h.Undo();
  h.Record("Add 1 Item", a, Rows({"x", "w"}));
  h.Undo();
  EXPECT_FALSE(h.AtSavedState());
}

TEST(EditHistory, HoldsTheLastHundredChanges) {
  EditHistory h(Rows({}));
  std::vector<std::string> names;
  ListsState before = Rows({});
  // Each change adds one row. Of the 130, changes 31 to 130 stay, so the oldest state within reach
  // is the one before change 31, with 30 rows.
  for (int i = 0; i < 130; ++i) {
    names.push_back(std::string("r").append(std::to_string(i)));
    ListsState after = Rows(names);
    h.Record("Add 1 Item", before, after);
    before = after;
  }
  int undone = 0;
  std::optional<ListsState> oldest;
  // Ends when Undo returns no state.
  while (auto s = h.Undo()) {
    oldest = s;
    ++undone;
  }
  EXPECT_EQ(undone, 100);
  ASSERT_TRUE(oldest);
  EXPECT_EQ(oldest->media.size(), 30u);
  EXPECT_FALSE(h.AtSavedState()) << "the saved empty list dropped out of the history";
}

TEST(EditHistory, TheStateBeforeAChangeIsTakenAsItReallyWas) {
  // The selection moved between two changes: Undo shows the one just before the change.
  const ListsState a = Rows({"x", "y"}, {0});
  // The history starts with row 0 selected, but the change below is recorded from b, where row 1
  // is. Undo must return the `before` handed to Record, not the state the history already held.
  EditHistory h(a);
  const ListsState b = Rows({"x", "y"}, {1});
  const ListsState c = Rows({"x"}, {0});
  h.Record("Remove 1 Item", b, c);
  EXPECT_EQ(h.Undo(), b);
  EXPECT_TRUE(h.AtSavedState()) << "a selection is not a change of the project";
}

TEST(EditHistory, ChangeNamesCountTheirRows) {
  EXPECT_EQ(ItemsChangeName("Remove", 12), "Remove 12 Items");
  EXPECT_EQ(ItemsChangeName("Add", 1), "Add 1 Item");
  EXPECT_EQ(ItemsChangeName("Add", 2, "Song", "Songs"), "Add 2 Songs");
}

TEST(ListsStateTest, TakesAndPutsTheListsOfThePages) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {"a.jpg", "b.jpg"};
  pages.items.resize(2);
  // Only the second item differs from the default, so settings that are lost or land on the wrong
  // row show up.
  pages.items[1].labelText = std::string(1, 'b');
  pages.music = {"s.mp3"};
  pages.seconds = 9;
  const ListsState s = ListsOf(pages);
  ProjectPages other = ProjectPages::NewProject();
  PutLists(s, other);
  EXPECT_EQ(other.media, pages.media);
  EXPECT_EQ(other.items, pages.items);
  EXPECT_EQ(other.music, pages.music);
  EXPECT_EQ(other.seconds, ProjectPages::NewProject().seconds) << "only the lists";
}

}  // namespace
}  // namespace gd
