#include "builder/ui/media_list/thumbnail_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <set>

namespace gd {
namespace {

// A picture whose width tells which file it was made from.
std::shared_ptr<const Bitmap32> PictureNumbered(int number) {
  auto picture = std::make_shared<Bitmap32>();
  picture->SetSize(number, 1, 0);
  return picture;
}

int NumberOf(const std::string& path) { return std::stoi(path.substr(path.find('_') + 1)); }

TEST(Thumbnails, KindDecidesTheStockPicture) {
  int decoded = 0;
  auto make = [&](const std::string& path) -> std::shared_ptr<const Bitmap32> {
    ++decoded;
    if (path.find("broken") != std::string::npos) return nullptr;
    if (path.find("throws") != std::string::npos) throw std::runtime_error("bad file");
    return PictureNumbered(7);
  };
  EXPECT_EQ(MakeThumbnail("C:\\v\\movie.swf", make).stock, StockThumbnail::kFlash);
  EXPECT_EQ(decoded, 0);  // Flash movies are never decoded
  // A video shows its own frame when it can be decoded, else the video picture.
  const Thumbnail clip = MakeThumbnail("C:\\v\\clip.MP4", make);
  ASSERT_NE(clip.picture, nullptr);
  EXPECT_EQ(clip.picture->Width(), 7);
  EXPECT_EQ(MakeThumbnail("C:\\v\\broken.WMV", make).stock, StockThumbnail::kVideo);
  EXPECT_EQ(MakeThumbnail("C:\\v\\throws.avi", make).stock, StockThumbnail::kVideo);
  EXPECT_EQ(MakeThumbnail("C:\\v\\throws.avi", make).picture, nullptr);
  EXPECT_EQ(MakeThumbnail("C:\\p\\broken.jpg", make).stock, StockThumbnail::kUnreadable);
  EXPECT_EQ(MakeThumbnail("C:\\p\\throws.png", make).stock, StockThumbnail::kUnreadable);
  const Thumbnail good = MakeThumbnail("C:\\p\\good.bmp", make);
  ASSERT_NE(good.picture, nullptr);
  EXPECT_EQ(good.picture->Width(), 7);
}

void ExpectEveryRowHasItsOwnPicture(const MediaList& list) {
  ASSERT_TRUE(list.InStep());
  for (size_t i = 0; i < list.Count(); ++i) {
    const Thumbnail& t = list.ThumbnailAt(i);
    ASSERT_NE(t.picture, nullptr) << "row " << i << " still waits: " << list.Path(i);
    EXPECT_EQ(t.picture->Width(), NumberOf(list.Path(i))) << "row " << i;
  }
}

// A loader is held inside one file while the user moves or removes rows: the
// rows that shift past the loader's place still get their pictures.
TEST(Thumbnails, RowsShiftedPastABusyLoaderStillGetTheirPictures) {
  struct Case {
    const char* what;
    size_t heldRow;  // the loader waits inside this row's file
    std::function<void(MediaList&)> edit;
  };
  const Case cases[] = {
      {"the first row dragged to the end", 0, [](MediaList& l) { l.Move(0, l.Count() - 1); }},
      {"a later row dragged to the top", 2, [](MediaList& l) { l.Move(6, 0); }},
      {"a row before the loader removed", 3, [](MediaList& l) { l.Remove(1); }},
      {"the held row moved up", 4, [](MediaList& l) {
         l.Select(4);
         l.MoveSelectedUp();
         l.MoveSelectedUp();
       }},
      {"everything after the loader reversed", 1, [](MediaList& l) {
         for (size_t i = 2; i + 1 < l.Count(); ++i) l.Move(l.Count() - 1, i);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectPages pages = ProjectPages::NewProject();
    MediaList list(pages);
    for (int i = 1; i <= 10; ++i) list.Add("C:\\p\\photo_" + std::to_string(i) + ".jpg");
    const std::string heldPath = list.Path(c.heldRow);

    std::mutex gateMutex;
    std::condition_variable gate;
    bool held = false, released = false;
    ThumbnailLoaders::Hooks hooks;
    hooks.makePicture = [&](const std::string& path) {
      if (path == heldPath) {
        std::unique_lock lock(gateMutex);
        held = true;
        gate.notify_all();
        gate.wait(lock, [&] { return released; });
      }
      return PictureNumbered(NumberOf(path));
    };
    hooks.loaders = 1;
    ThumbnailLoaders loaders(hooks);
    // The rows before the held one are done first, as a loader does them in order.
    for (size_t i = 0; i < c.heldRow; ++i) {
      ASSERT_TRUE(list.Flags()->TakeNext());
      list.PlaceThumbnail(i, list.Path(i), Thumbnail{StockThumbnail::kWaiting, PictureNumbered(NumberOf(list.Path(i)))});
    }
    loaders.Start(list.Flags());
    {
      std::unique_lock lock(gateMutex);
      gate.wait(lock, [&] { return held; });
    }
    c.edit(list);
    {
      std::lock_guard lock(gateMutex);
      released = true;
    }
    gate.notify_all();
    loaders.WaitUntilIdle();
    for (ThumbnailResult& r : loaders.TakeResults()) list.PlaceThumbnail(r.index, r.path, std::move(r.thumbnail));
    ExpectEveryRowHasItsOwnPicture(list);
  }
}

// Several loaders over one list while the user-interface side adds, moves and
// removes rows: every row that is still there ends with its own file's
// thumbnail, and no file is decoded twice for one row.
TEST(Thumbnails, LoadersRacingWithEditsGiveEveryRowItsOwnPicture) {
  for (int count : {1, 3, 0}) {
    SCOPED_TRACE(count);
    ProjectPages pages = ProjectPages::NewProject();
    MediaList list(pages);
    std::mutex decodedMutex;
    std::multiset<std::string> decoded;
    ThumbnailLoaders::Hooks hooks;
    hooks.loaders = count;
    hooks.makePicture = [&](const std::string& path) {
      {
        std::lock_guard lock(decodedMutex);
        decoded.insert(path);
      }
      // Uneven decoding times let the loaders overtake one another.
      if (NumberOf(path) % 3 == 0) std::this_thread::yield();
      return PictureNumbered(NumberOf(path));
    };
    ThumbnailLoaders loaders(hooks);
    auto land = [&] {
      for (ThumbnailResult& r : loaders.TakeResults()) list.PlaceThumbnail(r.index, r.path, std::move(r.thumbnail));
    };

    int next = 1;
    for (int round = 0; round < 6; ++round) {
      for (int i = 0; i < 8; ++i) list.Add("C:\\p\\photo_" + std::to_string(next++) + ".jpg");
      loaders.Start(list.Flags());
      // Edits while the loaders run, as the user would make them.
      list.Move(0, list.Count() - 1);
      list.Remove(list.Count() / 2);
      list.Select(1);
      list.MoveSelectedDown();
      list.Move(list.Count() - 1, 0);
      land();
    }
    loaders.WaitUntilIdle();
    land();

    ExpectEveryRowHasItsOwnPicture(list);
    for (const std::string& path : decoded) EXPECT_EQ(decoded.count(path), 1u) << path;
  }
}

// One row added and started at a time, as drops of single files come: a Start
// that comes while the loaders are finding no row and ending is never lost, and
// no more loaders than the count ever decode at once.
TEST(Thumbnails, AStartWhileTheLoadersEndIsNeverLostAndTheirCountHolds) {
  ProjectPages pages = ProjectPages::NewProject();
  MediaList list(pages);
  std::atomic<int> busy = 0, mostBusy = 0;
  std::atomic<int> started = 0, ending = 0;
  ThumbnailLoaders::Hooks hooks;
  hooks.loaders = 2;
  hooks.threadStarted = [&] { ++started; };
  hooks.threadEnding = [&] { ++ending; };
  hooks.makePicture = [&](const std::string& path) {
    const int now = ++busy;
    int seen = mostBusy;
    while (now > seen && !mostBusy.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::yield();
    --busy;
    return PictureNumbered(NumberOf(path));
  };
  ThumbnailLoaders loaders(hooks);
  for (int i = 1; i <= 300; ++i) {
    list.Add("C:\\p\\photo_" + std::to_string(i) + ".jpg");
    loaders.Start(list.Flags());
    for (ThumbnailResult& r : loaders.TakeResults()) list.PlaceThumbnail(r.index, r.path, std::move(r.thumbnail));
  }
  loaders.WaitUntilIdle();
  for (ThumbnailResult& r : loaders.TakeResults()) list.PlaceThumbnail(r.index, r.path, std::move(r.thumbnail));
  ExpectEveryRowHasItsOwnPicture(list);
  EXPECT_LE(mostBusy.load(), 2);
  EXPECT_EQ(started.load(), ending.load()) << "every loader that began has ended";
  EXPECT_EQ(loaders.Running(), 0u);
}

TEST(Thumbnails, TheDefaultCountLeavesTheWindowACore) {
  const unsigned cores = std::thread::hardware_concurrency();
  EXPECT_EQ(ThumbnailLoaders::DefaultLoaderCount(), cores > 2 ? static_cast<int>(cores) - 1 : 1);
  EXPECT_GE(ThumbnailLoaders::DefaultLoaderCount(), 1);
}

// Closing the window stops the loaders after the file each is decoding, not
// after the hundreds still waiting.
TEST(Thumbnails, StoppedLoadersEndAfterTheirCurrentFile) {
  ProjectPages pages = ProjectPages::NewProject();
  MediaList list(pages);
  for (int i = 0; i < 1000; ++i) list.Add("C:\\p\\photo_" + std::to_string(i) + ".jpg");
  std::mutex mutex;
  std::condition_variable changed;
  int inside = 0;
  bool released = false;
  int made = 0;
  ThumbnailLoaders::Hooks hooks;
  hooks.loaders = 3;
  hooks.makePicture = [&](const std::string&) {
    std::unique_lock lock(mutex);
    ++inside;
    ++made;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
    return PictureNumbered(1);
  };
  {
    ThumbnailLoaders loaders(hooks);
    loaders.Start(list.Flags());
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return inside == 3; });
    }
    loaders.Stop();
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    changed.notify_all();
  }  // the destructor joins
  EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace gd
