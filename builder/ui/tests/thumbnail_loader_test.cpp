#include "builder/ui/thumbnail_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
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
  EXPECT_EQ(MakeThumbnail("C:\\v\\clip.WMV", make).stock, StockThumbnail::kVideo);
  EXPECT_EQ(MakeThumbnail("C:\\v\\movie.swf", make).stock, StockThumbnail::kFlash);
  EXPECT_EQ(decoded, 0);  // videos and Flash movies are never decoded
  EXPECT_EQ(MakeThumbnail("C:\\p\\broken.jpg", make).stock, StockThumbnail::kUnreadable);
  EXPECT_EQ(MakeThumbnail("C:\\p\\throws.png", make).stock, StockThumbnail::kUnreadable);
  const Thumbnail good = MakeThumbnail("C:\\p\\good.bmp", make);
  ASSERT_NE(good.picture, nullptr);
  EXPECT_EQ(good.picture->Width(), 7);
}

// Several loaders over one list while the user-interface side adds, moves and
// removes rows: every row that is still there ends with its own file's
// thumbnail, and no file is decoded twice for one row.
TEST(Thumbnails, LoadersRacingWithEditsGiveEveryRowItsOwnPicture) {
  ProjectPages pages = ProjectPages::NewProject();
  MediaList list(pages);
  std::mutex decodedMutex;
  std::multiset<std::string> decoded;
  std::mutex readyMutex;
  std::condition_variable ready;
  int pending = 0;
  ThumbnailLoaders::Hooks hooks;
  hooks.makePicture = [&](const std::string& path) {
    std::lock_guard lock(decodedMutex);
    decoded.insert(path);
    return PictureNumbered(NumberOf(path));
  };
  hooks.resultReady = [&] {
    std::lock_guard lock(readyMutex);
    ++pending;
    ready.notify_one();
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
    land();
  }
  while (loaders.Running() > 0 || pending > 0) {
    std::unique_lock lock(readyMutex);
    ready.wait_for(lock, std::chrono::milliseconds(50), [&] { return pending > 0; });
    pending = 0;
    lock.unlock();
    land();
  }
  land();

  ASSERT_TRUE(list.InStep());
  for (size_t i = 0; i < list.Count(); ++i) {
    const Thumbnail& t = list.ThumbnailAt(i);
    ASSERT_NE(t.picture, nullptr) << "row " << i << " still waits: " << list.Path(i);
    EXPECT_EQ(t.picture->Width(), NumberOf(list.Path(i))) << "row " << i;
  }
  for (const std::string& path : decoded) EXPECT_EQ(decoded.count(path), 1u) << path;
}

TEST(Thumbnails, StoppingLoadersEndsTheirPauseAtOnce) {
  ProjectPages pages = ProjectPages::NewProject();
  MediaList list(pages);
  for (int i = 0; i < 1000; ++i) list.Add("C:\\p\\photo_" + std::to_string(i) + ".jpg");
  std::atomic<int> made = 0;
  {
    ThumbnailLoaders::Hooks hooks;
    hooks.makePicture = [&](const std::string&) {
      ++made;
      return PictureNumbered(1);
    };
    ThumbnailLoaders loaders(hooks);
    loaders.Start(list.Flags());
    while (made == 0) std::this_thread::yield();
  }  // the destructor joins: with 30 ms pauses 1000 files would take 30 s
  EXPECT_LT(made, 1000);
}

}  // namespace
}  // namespace gd
