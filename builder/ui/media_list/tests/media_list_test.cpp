/*
 * Exercises the list model without a window or loader threads; the tests play the loader by
 * calling TakeNext and PlaceThumbnail themselves. The fixture gives every starting item a label
 * and a picture tied to its name, and ExpectInStep compares them with the path now in that row.
 * Two tables run operations on five items, for one selected row and for several; the other tests
 * cover removal to empty, new items, late thumbnails and restored rows.
 */
#include "builder/ui/media_list/media_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gd {
namespace {

// A list of named items whose label and thumbnail are marked with the item's
// name, so a check after any operation sees whether the four sequences still
// go together.
struct Fixture {
  // Declared before `list`, which keeps a reference to it and reads it in its constructor.
  ProjectPages pages = ProjectPages::NewProject();
  MediaList list{pages};

  explicit Fixture(const std::vector<std::string>& names) {
    for (const std::string& name : names) Append(name);
    // Adding left the last item selected; the tests start from no selection.
    list.Select(std::nullopt);
  }
  void Append(const std::string& name) {
    list.Add(name);
    // back() is the new item only while Add appends, which holds here because the last row is the
    // selected one.
    pages.items.back().labelText = "label of " + name;
    Thumbnail marked;
    // An empty bitmap is enough: only its address serves as the item's mark.
    marked.picture = std::make_shared<Bitmap32>();
    tags.push_back({marked.picture.get(), name});
    // Placing by matching index and path does not touch the flag, so the rows stay free for
    // TakeNext.
    list.PlaceThumbnail(list.Count() - 1, name, marked);
  }
  std::vector<std::string> Names() const { return pages.media; }
  void ExpectInStep() const {
    // The lookups below index all sequences by the same row, so the sizes have to agree first.
    ASSERT_TRUE(list.InStep());
    for (size_t i = 0; i < list.Count(); ++i) {
      // Items added by the operation itself have no label and no thumbnail yet.
      const Bitmap32* tag = nullptr;
      // Matching by name works because the fixture's items have distinct names.
      for (const auto& [picture, name] : tags) {
        if (name == list.Path(i)) tag = picture;
      }
      EXPECT_EQ(list.Item(i).labelText, tag ? "label of " + list.Path(i) : "") << "row " << i;
      EXPECT_EQ(list.ThumbnailAt(i).picture.get(), tag) << "thumbnail of row " << i;
    }
    // Each flag carries its row's path: taking it gives the row's own file.
    while (const auto row = list.Flags()->TakeNext()) {
      ASSERT_LT(row->index, list.Count());
      EXPECT_EQ(row->path, list.Path(row->index)) << "flag of row " << row->index;
    }
  }
  std::vector<std::pair<const Bitmap32*, std::string>> tags;
};

// One operation on the items a to e, with the order and current row expected after it.
struct Case {
  const char* what;
  std::optional<size_t> selectedBefore;
  std::function<void(Fixture&)> operation;
  std::vector<std::string> order;
  std::optional<size_t> selectedAfter;
};

TEST(MediaList, EveryOperationKeepsTheFourSequencesInStep) {
  const std::vector<std::string> five{"a", "b", "c", "d", "e"};
  const Case cases[] = {
      {"three added after the second", 1,
       [](Fixture& f) {
         // Each Add selects its new row, so x, y and z land in rows 2, 3 and 4 and the last is
         // current.
         for (const char* n : {"x", "y", "z"}) f.list.Add(n);
       },
       {"a", "b", "x", "y", "z", "c", "d", "e"}, 4},
      {"added with nothing selected goes last", std::nullopt, [](Fixture& f) { f.list.Add("x"); },
       {"a", "b", "c", "d", "e", "x"}, 5},
      {"removing the last selects the new last", 4, [](Fixture& f) { f.list.Remove(4); }, {"a", "b", "c", "d"}, 3},
      {"removing in the middle selects the next", 1, [](Fixture& f) { f.list.Remove(1); }, {"a", "c", "d", "e"}, 1},
      {"up", 2, [](Fixture& f) { EXPECT_TRUE(f.list.MoveSelectedUp()); }, {"a", "c", "b", "d", "e"}, 1},
      {"down", 2, [](Fixture& f) { EXPECT_TRUE(f.list.MoveSelectedDown()); }, {"a", "b", "d", "c", "e"}, 3},
      {"up at the top does nothing", 0, [](Fixture& f) { EXPECT_FALSE(f.list.MoveSelectedUp()); }, five, 0},
      {"down at the bottom does nothing", 4, [](Fixture& f) { EXPECT_FALSE(f.list.MoveSelectedDown()); }, five, 4},
      {"drag of the first to the fourth row at once", 0, [](Fixture& f) { f.list.Move(0, 3); },
       {"b", "c", "d", "a", "e"}, 3},
      {"drag of the last up three rows", 4, [](Fixture& f) { f.list.Move(4, 1); }, {"a", "e", "b", "c", "d"}, 1},
      {"a move shifts the selection with its item", 2, [](Fixture& f) { f.list.Move(0, 4); },
       {"b", "c", "d", "e", "a"}, 1},
      {"rows removed by the session, last first", 3, [](Fixture& f) {
         // The session removes the paths and settings itself, then tells the list.
         for (size_t i : {3u, 1u}) {
           f.pages.media.erase(f.pages.media.begin() + i);
           f.pages.items.erase(f.pages.items.begin() + i);
         }
         // The current row 3 is removed itself, so e moves up into it; removing row 1 then lowers
         // it to 2, still e.
         f.list.RowsRemoved({3, 1});
       },
       {"a", "c", "e"}, 2},
      {"remove all", 2, [](Fixture& f) { f.list.RemoveAll(); }, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fixture for each case keeps one operation from affecting the next.
    Fixture f(five);
    f.list.Select(c.selectedBefore);
    c.operation(f);
    EXPECT_EQ(f.Names(), c.order);
    EXPECT_EQ(f.list.Selection(), c.selectedAfter);
    f.ExpectInStep();
  }
}

TEST(MediaList, RemovingTheOnlyItemLeavesNothingSelected) {
  Fixture f({"only"});
  f.list.Select(0);
  f.list.Remove(0);
  EXPECT_TRUE(f.list.Empty());
  // With no row left there is no last one to fall back on.
  EXPECT_EQ(f.list.Selection(), std::nullopt);
  EXPECT_TRUE(f.list.InStep());
}

TEST(MediaList, NewItemsGetTheNewItemValuesAndAWaitingThumbnail) {
  Fixture f({"a"});
  // Nothing is selected, so b goes to the end, row 1.
  f.list.Add("b");
  EXPECT_EQ(f.list.Item(1), ItemSetting{});
  EXPECT_EQ(f.list.ThumbnailAt(1).stock, StockThumbnail::kWaiting);
  EXPECT_EQ(f.list.ThumbnailAt(1).picture, nullptr);
  EXPECT_FALSE(f.list.Flags()->IsTaken(1));
  EXPECT_FALSE(f.list.AllThumbnailsArrived());
  // An unreadable file ends the waiting too, though it brings no picture.
  f.list.PlaceThumbnail(1, "b", Thumbnail::Stock(StockThumbnail::kUnreadable));
  EXPECT_TRUE(f.list.AllThumbnailsArrived());
}

TEST(MediaList, ALateThumbnailFindsItsItemOrIsDropped) {
  Fixture f({"a", "b", "c"});
  // Drops the fixture's pictures, as PlaceThumbnail searches only for rows that still wait.
  f.list.Reload();  // all waiting again
  const auto taken = f.list.Flags()->TakeNext();
  ASSERT_TRUE(taken);
  ASSERT_EQ(taken->index, 0u);
  ASSERT_EQ(taken->path, "a");
  f.list.Move(0, 2);  // "a" moved while its thumbnail was being made
  // Row 0 now holds b, so the path check fails and the search finds a in row 2, claimed and
  // waiting.
  const auto row = f.list.PlaceThumbnail(0, "a", Thumbnail::Stock(StockThumbnail::kUnreadable));
  EXPECT_EQ(row, 2u);
  EXPECT_EQ(f.list.ThumbnailAt(2).stock, StockThumbnail::kUnreadable);
  EXPECT_EQ(f.list.ThumbnailAt(0).stock, StockThumbnail::kWaiting);  // "b" is not given a's picture

  // The claimed flag went to row 2 with a, which leaves b in row 0 as the first free one.
  const auto next = f.list.Flags()->TakeNext();
  ASSERT_TRUE(next);
  ASSERT_EQ(next->index, 0u);
  ASSERT_EQ(next->path, "b");
  f.list.Remove(0);  // "b" is gone before its thumbnail lands
  // The rows are now c and a. Row 0 exists but holds another path, and no row holds b, so the
  // result is dropped.
  EXPECT_EQ(f.list.PlaceThumbnail(0, "b", Thumbnail::Stock(StockThumbnail::kVideo)), std::nullopt);
  EXPECT_EQ(f.list.ThumbnailAt(0).stock, StockThumbnail::kWaiting);
  EXPECT_TRUE(f.list.InStep());
}

// Several rows selected at once (Shift and Ctrl in the list): the commands that
// make sense for several act on all of them and keep the four sequences in step.
TEST(MediaList, CommandsOnSeveralSelectedRows) {
  // Like Case, but with a set of selected rows and the current one among them given separately.
  struct MultiCase {
    const char* what;
    std::vector<size_t> selectedBefore;
    size_t currentBefore;
    std::function<void(Fixture&)> operation;
    std::vector<std::string> order;
    std::vector<size_t> selectedAfter;
    std::optional<size_t> currentAfter;
  };
  const MultiCase cases[] = {
      {"remove three apart", {0, 2, 4}, 2, [](Fixture& f) { EXPECT_EQ(f.list.RemoveSelected(), 3u); }, {"b", "d"}, {0}, 0},
      {"remove the last two selects the new last", {3, 4}, 4, [](Fixture& f) { f.list.RemoveSelected(); },
       {"a", "b", "c"}, {2}, 2},
      {"up keeps the gap between them", {1, 3}, 3, [](Fixture& f) { EXPECT_TRUE(f.list.MoveSelectedUp()); },
       {"b", "a", "d", "c", "e"}, {0, 2}, 2},
      {"down keeps the gap between them", {1, 3}, 1, [](Fixture& f) { EXPECT_TRUE(f.list.MoveSelectedDown()); },
       {"a", "c", "b", "e", "d"}, {2, 4}, 2},
      {"up with the first among them does nothing", {0, 3}, 3, [](Fixture& f) { EXPECT_FALSE(f.list.MoveSelectedUp()); },
       {"a", "b", "c", "d", "e"}, {0, 3}, 3},
      {"down with the last among them does nothing", {2, 4}, 2,
       [](Fixture& f) { EXPECT_FALSE(f.list.MoveSelectedDown()); }, {"a", "b", "c", "d", "e"}, {2, 4}, 2},
      {"a drag of another row shifts the selected ones", {1, 2}, 1, [](Fixture& f) { f.list.Move(0, 4); },
       {"b", "c", "d", "e", "a"}, {0, 1}, 0},
      {"rows removed by the session", {1, 3, 4}, 3, [](Fixture& f) {
         for (size_t i : {3u, 0u}) {
           f.pages.media.erase(f.pages.media.begin() + i);
           f.pages.items.erase(f.pages.items.begin() + i);
         }
         // Removing 3 turns the selection {1, 3, 4} into {1, 3} and leaves 3 current, now on e;
         // removing 0 gives {0, 2} and 2.
         f.list.RowsRemoved({3, 0});
       },
       {"b", "c", "e"}, {0, 2}, 2},
      {"a current row outside the selection gives way to the first", {1, 2}, 4, [](Fixture&) {},
       {"a", "b", "c", "d", "e"}, {1, 2}, 1},
  };
  for (const MultiCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f({"a", "b", "c", "d", "e"});
    // Passes `currentBefore` even where it is not among the rows, as in the last case, where
    // SelectRows must choose row 1 instead of 4.
    f.list.SelectRows(c.selectedBefore, c.currentBefore);
    c.operation(f);
    EXPECT_EQ(f.Names(), c.order);
    // Compared as a vector, so the ascending order is checked along with the rows.
    EXPECT_EQ(f.list.SelectedRows(), c.selectedAfter);
    EXPECT_EQ(f.list.Selection(), c.currentAfter);
    f.ExpectInStep();
  }
}

TEST(MediaList, RowsPutBackShowTheirThumbnailsAtOnce) {
  Fixture f({"a", "b", "c"});
  const std::vector<std::string> before = f.pages.media;
  // Copied before RemoveAll clears the settings, so that the labels can be put back.
  const auto items = f.pages.items;
  // Empties the rows but not the store of arrived thumbnails, on which the rest of this test
  // depends.
  f.list.RemoveAll();
  f.list.Add("d");  // never had a thumbnail
  // Undo puts the lists back into the pages; the list shows them again.
  f.pages.media = {"c", "d", "a"};
  // Same order as the paths above: c's settings, new ones for d, then a's.
  f.pages.items = {items[2], ItemSetting{}, items[0]};
  // Restore reads the pages, so both lists have to be back in place before it.
  f.list.Restore({0, 2}, 2);
  ASSERT_TRUE(f.list.InStep());
  EXPECT_EQ(f.list.SelectedRows(), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(f.list.Selection(), 2u);
  // The fixture placed the pictures of a and c earlier, so both are found by path although their
  // rows have changed.
  ASSERT_NE(f.list.ThumbnailAt(0).picture, nullptr);
  ASSERT_NE(f.list.ThumbnailAt(2).picture, nullptr);
  EXPECT_EQ(f.list.ThumbnailAt(1).picture, nullptr) << "d waits for a loader";
  // Only the row without a thumbnail is left for the loaders.
  const auto next = f.list.Flags()->TakeNext();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->path, "d");
  // Rows 0 and 2 were marked as taken by Restore, so d was the only one free.
  EXPECT_FALSE(f.list.Flags()->TakeNext());
  // No free flag is left, so this checks the labels and pictures alone; d must have neither.
  f.ExpectInStep();
}

}  // namespace
}  // namespace gd
