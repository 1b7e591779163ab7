/*
 * Keeps four parallel sequences aligned by row number: the pages' paths and item settings, the
 * thumbnails and the flag rows. Edits change them at the same index and then repair the selection,
 * held as sorted rows plus one current row. Loaders claim rows through the flags object, which has
 * its own mutex; a finished thumbnail comes back through PlaceThumbnail, which checks the path
 * because rows may have moved meanwhile.
 */
#include "builder/ui/media_list/media_list.h"

#include <algorithm>
#include <iterator>

namespace gd {
namespace {

// Moves element `from` of `v` to position `to`, shifting those between.
template <typename T>
void MoveElement(std::vector<T>& v, size_t from, size_t to) {
  // Only the span between the two positions rotates: 0 to 3 turns a b c d e into b c d a e. Equal
  // positions change nothing.
  if (from < to) {
    std::rotate(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                v.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    std::rotate(v.begin() + static_cast<std::ptrdiff_t>(to), v.begin() + static_cast<std::ptrdiff_t>(from),
                v.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

// `index` must be below v.size(), as erasing end() is undefined.
template <typename T>
void EraseAt(std::vector<T>& v, size_t index) {
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(index));
}

// Where row `i` stands after the row at `from` moved to `to`.
size_t AfterMove(size_t i, size_t from, size_t to) {
  if (i == from) return to;
  // Moving 0 to 4 closes the gap at 0, so row 2 becomes 1; moving 4 to 1 opens a place at 1, so
  // row 1 becomes 2.
  if (from < i && i <= to) return i - 1;
  if (to <= i && i < from) return i + 1;
  return i;
}

// So many arrived thumbnails are kept for rows that come back, at most.
constexpr size_t kMostKeptThumbnails = 10000;

}  // namespace

// --- ThumbnailFlags ---------------------------------------------------------

size_t ThumbnailFlags::Count() const {
  std::lock_guard lock(mutex_);
  return rows_.size();
}

std::optional<ThumbnailFlags::TakenRow> ThumbnailFlags::TakeNext() {
  std::lock_guard lock(mutex_);
  const auto row = std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.taken; });
  if (row == rows_.end()) return std::nullopt;
  // Search and mark happen under one lock, so two loaders cannot be given the same row. The path
  // is copied out because the row may move or go once the lock is released.
  row->taken = true;
  return TakenRow{static_cast<size_t>(row - rows_.begin()), row->path};
}

bool ThumbnailFlags::IsTaken(size_t index) const {
  std::lock_guard lock(mutex_);
  return index < rows_.size() && rows_[index].taken;
}

void ThumbnailFlags::Insert(size_t index, std::string path) {
  std::lock_guard lock(mutex_);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), Row{std::move(path), false});
}

void ThumbnailFlags::Erase(size_t index) {
  std::lock_guard lock(mutex_);
  EraseAt(rows_, index);
}

void ThumbnailFlags::Move(size_t from, size_t to) {
  std::lock_guard lock(mutex_);
  MoveElement(rows_, from, to);
}

void ThumbnailFlags::Reset(const std::vector<std::string>& paths, const std::vector<bool>& taken) {
  std::lock_guard lock(mutex_);
  rows_.clear();
  // Rows past the end of `taken` stay clear, so the default empty vector clears them all.
  for (size_t i = 0; i < paths.size(); ++i) rows_.push_back(Row{paths[i], i < taken.size() && taken[i]});
}

// --- MediaList --------------------------------------------------------------

MediaList::MediaList(ProjectPages& pages) : pages_(pages) { Reload(); }

void MediaList::Select(std::optional<size_t> index) {
  SelectRows(index ? std::vector<size_t>{*index} : std::vector<size_t>{}, index);
}

void MediaList::SelectRows(std::vector<size_t> rows, std::optional<size_t> current) {
  // The other methods count on `selected_` being in range, sorted and without duplicates: they
  // binary-search it, read its ends as lowest and highest row, and walk it in order.
  std::erase_if(rows, [this](size_t row) { return row >= Count(); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  selected_ = std::move(rows);
  if (current && std::binary_search(selected_.begin(), selected_.end(), *current)) {
    selection_ = current;
  } else {
    selection_ = selected_.empty() ? std::nullopt : std::optional<size_t>(selected_.front());
  }
}

void MediaList::Add(const std::string& path) {
  const size_t at = selection_ ? *selection_ + 1 : Count();
  const auto offset = static_cast<std::ptrdiff_t>(at);
  pages_.media.insert(pages_.media.begin() + offset, path);
  pages_.items.insert(pages_.items.begin() + offset, ItemSetting{});
  thumbnails_.insert(thumbnails_.begin() + offset, Thumbnail{});
  // From here a loader can claim the row, so the path goes in together with its clear flag.
  flags_->Insert(at, path);
  Select(at);
}

void MediaList::Remove(size_t index) {
  if (index >= Count()) return;
  EraseAt(pages_.media, index);
  EraseAt(pages_.items, index);
  EraseAt(thumbnails_, index);
  flags_->Erase(index);
  // Count() is already the smaller one: removing row 4 of five gives min(4, 3) = 3. Empty() is
  // asked first because Count() - 1 would wrap round at zero.
  Select(Empty() ? std::nullopt : std::optional<size_t>(std::min(index, Count() - 1)));
}

size_t MediaList::RemoveSelected() {
  const std::vector<size_t> rows = selected_;
  if (rows.empty()) return 0;
  // Going from the last row to the first leaves the row numbers still to be erased valid.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    EraseAt(pages_.media, *row);
    EraseAt(pages_.items, *row);
    EraseAt(thumbnails_, *row);
    flags_->Erase(*row);
  }
  Select(Empty() ? std::nullopt : std::optional<size_t>(std::min(rows.front(), Count() - 1)));
  return rows.size();
}

void MediaList::RemoveAll() {
  // The pages are cleared first because Reload sizes the thumbnails and flags from them.
  // `arrived_` survives, so a later Restore can still show the pictures.
  pages_.media.clear();
  pages_.items.clear();
  Reload();
}

bool MediaList::MoveSelectedUp() {
  if (selected_.empty() || selected_.front() == 0) return false;
  // A copy, because Move rewrites and sorts `selected_` during the loop.
  const std::vector<size_t> rows = selected_;
  // First to last keeps neighbours in order: with rows 1 and 2 of a b c, the steps give b a c,
  // then b c a. The other way round, the second step would pick up c again.
  for (size_t row : rows) Move(row, row - 1);
  return true;
}

bool MediaList::MoveSelectedDown() {
  if (selected_.empty() || selected_.back() + 1 >= Count()) return false;
  const std::vector<size_t> rows = selected_;
  // Mirrors MoveSelectedUp: the last row goes first, so it is out of the way of the one before it.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) Move(*row, *row + 1);
  return true;
}

void MediaList::Move(size_t from, size_t to) {
  if (from >= Count() || to >= Count() || from == to) return;
  MoveElement(pages_.media, from, to);
  MoveElement(pages_.items, from, to);
  MoveElement(thumbnails_, from, to);
  flags_->Move(from, to);
  // The selection follows its items: the moved one, and those shifted by the move.
  for (size_t& row : selected_) row = AfterMove(row, from, to);
  // A move can break the order: rows {0, 1} become {4, 0} when 0 goes to 4.
  std::sort(selected_.begin(), selected_.end());
  if (selection_) selection_ = AfterMove(*selection_, from, to);
}

void MediaList::Reload() {
  // `arrived_` is not consulted here, so even files whose thumbnail is known wait again.
  thumbnails_.assign(Count(), Thumbnail{});
  flags_->Reset(pages_.media);
  Select(std::nullopt);
}

void MediaList::Restore(const std::vector<size_t>& selected, std::optional<size_t> current) {
  thumbnails_.assign(Count(), Thumbnail{});
  std::vector<bool> taken(Count(), false);
  for (size_t i = 0; i < Count(); ++i) {
    const auto kept = arrived_.find(Path(i));
    if (kept == arrived_.end()) continue;
    thumbnails_[i] = kept->second;
    // Marked as taken so that no loader makes this thumbnail a second time.
    taken[i] = true;
  }
  flags_->Reset(pages_.media, taken);
  SelectRows(selected, current);
}

void MediaList::RowsRemoved(const std::vector<size_t>& indices) {
  for (size_t index : indices) {
    // The pages are already shortened, so Count() is the final size; thumbnails_.size() is the
    // size at this step. Each index refers to the rows as the earlier removals left them, hence
    // last first.
    if (index >= thumbnails_.size()) continue;
    EraseAt(thumbnails_, index);
    flags_->Erase(index);
    std::erase(selected_, index);
    // Rows behind the removed one step down: with {2, 5} selected and 5 current, removing 2 leaves
    // {4} and 4.
    for (size_t& row : selected_) row -= row > index ? 1 : 0;
    if (selection_ && index < *selection_) --*selection_;
  }
  // A removed current row leaves the selection on the row that took its place.
  if (selection_ && *selection_ >= Count()) selection_ = Empty() ? std::nullopt : std::optional<size_t>(Count() - 1);
  // If the current row itself was removed, its successor may not have been selected; it is
  // inserted in sorted position to keep the current row among the selected ones.
  if (selection_ && !std::binary_search(selected_.begin(), selected_.end(), *selection_)) {
    selected_.insert(std::lower_bound(selected_.begin(), selected_.end(), *selection_), *selection_);
  }
}

std::optional<size_t> MediaList::PlaceThumbnail(size_t index, const std::string& path, Thumbnail thumbnail) {
  std::optional<size_t> row;
  if (index < Count() && Path(index) == path) {
    row = index;
  } else {
    for (size_t i = 0; i < Count() && !row; ++i) {
      // With the same file listed twice, this passes over a row that already has its thumbnail or
      // that no loader has claimed yet.
      if (Path(i) == path && thumbnails_[i].stock == StockThumbnail::kWaiting && !thumbnails_[i].picture &&
          flags_->IsTaken(i)) {
        row = i;
      }
    }
  }
  if (row) {
    // At the limit the whole store is emptied; rows in the list keep their own thumbnails, and
    // only a later Restore has to load again.
    if (arrived_.size() >= kMostKeptThumbnails) arrived_.clear();
    // Stored before the move below empties `thumbnail`. Stock results are stored too, so an
    // unreadable file is not tried again on Restore.
    arrived_[path] = thumbnail;
    thumbnails_[*row] = std::move(thumbnail);
  }
  return row;
}

bool MediaList::AllThumbnailsArrived() const {
  return std::none_of(thumbnails_.begin(), thumbnails_.end(), [](const Thumbnail& t) {
    // The picture is tested as well, since a thumbnail with a picture may still carry the default
    // kWaiting.
    return !t.picture && t.stock == StockThumbnail::kWaiting;
  });
}

bool MediaList::InStep() const {
  return pages_.items.size() == Count() && thumbnails_.size() == Count() && flags_->Count() == Count();
}

}  // namespace gd
