// The Media page's list as one model: the paths and item settings (held by the
// project's pages), the thumbnails and the per-row "thumbnail taken" flags. Every
// operation keeps the four sequences in step; the list box only draws this.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "builder/project/project_pages.h"
#include "draw/bitmap32.h"

namespace gd {

// The thumbnails' size in pixels at 96 DPI.
inline constexpr int kThumbnailWidth = 72;
inline constexpr int kThumbnailHeight = 54;

enum class StockThumbnail { kVideo = 0, kFlash = 1, kWaiting = 2, kUnreadable = 3 };

struct Thumbnail {
  StockThumbnail stock = StockThumbnail::kWaiting;
  std::shared_ptr<const Bitmap32> picture;  // the file's own 72x54 picture; null: the stock one

  static Thumbnail Stock(StockThumbnail kind) { return Thumbnail{kind, nullptr}; }
};

// One flag per row, shared between the user-interface thread (which inserts,
// erases and moves them with the rows) and the thumbnail loaders (which take
// them). A flag travels with its row's path, so a loader that takes a row reads
// the path that row holds at that moment, not the one of an older copy of the list.
class ThumbnailFlags {
 public:
  struct TakenRow {
    size_t index = 0;
    std::string path;
  };

  size_t Count() const;
  // Sets the flag of the first row whose flag is clear and returns that row.
  // Loaders ask anew for every file rather than walk the rows by number: rows
  // moved or removed behind a loader's position would otherwise shift past it
  // and keep waiting for ever.
  std::optional<TakenRow> TakeNext();
  bool IsTaken(size_t index) const;

  void Insert(size_t index, std::string path);
  void Erase(size_t index);
  void Move(size_t from, size_t to);
  // Every row anew, all clear but those `taken` marks (one per path, or none).
  void Reset(const std::vector<std::string>& paths, const std::vector<bool>& taken = {});

 private:
  struct Row {
    std::string path;
    bool taken = false;
  };
  mutable std::mutex mutex_;
  std::vector<Row> rows_;
};

class MediaList {
 public:
  // The paths and settings stay in `pages`, which outlives the list.
  explicit MediaList(ProjectPages& pages);

  size_t Count() const { return pages_.media.size(); }
  bool Empty() const { return pages_.media.empty(); }
  const std::string& Path(size_t index) const { return pages_.media.at(index); }
  const ItemSetting& Item(size_t index) const { return pages_.items.at(index); }
  const Thumbnail& ThumbnailAt(size_t index) const { return thumbnails_.at(index); }
  std::shared_ptr<ThumbnailFlags> Flags() const { return flags_; }

  // The current row: the one the keyboard is on, which single-item commands
  // (properties, preview) act on. It is always one of the selected rows.
  std::optional<size_t> Selection() const { return selection_; }
  // Every selected row, in list order; the current row among them.
  const std::vector<size_t>& SelectedRows() const { return selected_; }
  // Selects one row (or none); an index past the end selects nothing.
  void Select(std::optional<size_t> index);
  // Selects `rows` (those past the end are left out) with `current` as the
  // current row; without a current row among them, the first one is.
  void SelectRows(std::vector<size_t> rows, std::optional<size_t> current);

  // Adds a new item with a waiting thumbnail directly after the selected one
  // (last when nothing is selected) and selects it, so several files added in
  // a row keep their order after the item that was selected.
  void Add(const std::string& path);
  // Removes one item; the item now at its place is selected, or the new last
  // one when it was last; nothing when the list became empty.
  void Remove(size_t index);
  // Removes every selected item; the item now at the first one's place is
  // selected, or the new last one. Returns how many went.
  size_t RemoveSelected();
  void RemoveAll();
  // Move the selected items one place, keeping their order and the gaps between
  // them; false when one of them is at that end, or with no selection.
  bool MoveSelectedUp();
  bool MoveSelectedDown();
  // Moves an item to another row, shifting the rows between; it stays selected
  // when it was. Used by the mouse drag, which may pass several rows at once.
  void Move(size_t from, size_t to);

  // The pages were replaced (new or opened project): every row waits for its
  // thumbnail again and nothing is selected.
  void Reload();
  // The pages' lists were put back (Undo, Redo): rows whose file's thumbnail
  // arrived before show it at once, the others wait for a loader; `selected`
  // and `current` as the state gave them.
  void Restore(const std::vector<size_t>& selected, std::optional<size_t> current);
  // The session removed these rows (last first) with their paths and settings.
  void RowsRemoved(const std::vector<size_t>& indices);

  // A loader made the thumbnail of `path`, which row `index` held when the
  // loader took it. It lands there if the row still holds that path, else on
  // the row the item moved to (a row with that path, taken, still waiting).
  // Returns the row it landed on; nothing when the item is gone.
  std::optional<size_t> PlaceThumbnail(size_t index, const std::string& path, Thumbnail thumbnail);

  // No row waits for its thumbnail any more.
  bool AllThumbnailsArrived() const;

  // Whether the four sequences have one entry per row each (for tests and checks).
  bool InStep() const;

 private:
  ProjectPages& pages_;
  std::vector<Thumbnail> thumbnails_;
  std::shared_ptr<ThumbnailFlags> flags_ = std::make_shared<ThumbnailFlags>();
  std::optional<size_t> selection_;
  std::vector<size_t> selected_;
  // Every thumbnail that arrived, by path, so rows that come back need no loader.
  std::unordered_map<std::string, Thumbnail> arrived_;
};

}  // namespace gd
