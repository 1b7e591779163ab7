#include "builder/ui/media_list/media_list.h"

#include <algorithm>
#include <iterator>

namespace gd {
namespace {

// Moves element `from` of `v` to position `to`, shifting those between.
template <typename T>
void MoveElement(std::vector<T>& v, size_t from, size_t to) {
  if (from < to) {
    std::rotate(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                v.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    std::rotate(v.begin() + static_cast<std::ptrdiff_t>(to), v.begin() + static_cast<std::ptrdiff_t>(from),
                v.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

template <typename T>
void EraseAt(std::vector<T>& v, size_t index) {
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(index));
}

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

void ThumbnailFlags::Reset(const std::vector<std::string>& paths) {
  std::lock_guard lock(mutex_);
  rows_.clear();
  for (const std::string& path : paths) rows_.push_back(Row{path, false});
}

// --- MediaList --------------------------------------------------------------

MediaList::MediaList(ProjectPages& pages) : pages_(pages) { Reload(); }

void MediaList::Select(std::optional<size_t> index) {
  selection_ = index && *index < Count() ? index : std::nullopt;
}

void MediaList::Add(const std::string& path) {
  const size_t at = selection_ ? *selection_ + 1 : Count();
  const auto offset = static_cast<std::ptrdiff_t>(at);
  pages_.media.insert(pages_.media.begin() + offset, path);
  pages_.items.insert(pages_.items.begin() + offset, ItemSetting{});
  thumbnails_.insert(thumbnails_.begin() + offset, Thumbnail{});
  flags_->Insert(at, path);
  selection_ = at;
}

void MediaList::Remove(size_t index) {
  if (index >= Count()) return;
  EraseAt(pages_.media, index);
  EraseAt(pages_.items, index);
  EraseAt(thumbnails_, index);
  flags_->Erase(index);
  Select(Empty() ? std::nullopt : std::optional<size_t>(std::min(index, Count() - 1)));
}

void MediaList::RemoveAll() {
  pages_.media.clear();
  pages_.items.clear();
  Reload();
}

bool MediaList::MoveSelectedUp() {
  if (!selection_ || *selection_ == 0) return false;
  Move(*selection_, *selection_ - 1);
  return true;
}

bool MediaList::MoveSelectedDown() {
  if (!selection_ || *selection_ + 1 >= Count()) return false;
  Move(*selection_, *selection_ + 1);
  return true;
}

void MediaList::Move(size_t from, size_t to) {
  if (from >= Count() || to >= Count() || from == to) return;
  MoveElement(pages_.media, from, to);
  MoveElement(pages_.items, from, to);
  MoveElement(thumbnails_, from, to);
  flags_->Move(from, to);
  if (!selection_) return;
  // The selection follows its item: the moved one, or one shifted by the move.
  size_t& s = *selection_;
  if (s == from) {
    s = to;
  } else if (from < s && s <= to) {
    --s;
  } else if (to <= s && s < from) {
    ++s;
  }
}

void MediaList::Reload() {
  thumbnails_.assign(Count(), Thumbnail{});
  flags_->Reset(pages_.media);
  selection_.reset();
}

void MediaList::RowsRemoved(const std::vector<size_t>& indices) {
  for (size_t index : indices) {
    if (index >= thumbnails_.size()) continue;
    EraseAt(thumbnails_, index);
    flags_->Erase(index);
    if (selection_ && index < *selection_) --*selection_;
  }
  // A removed selected row leaves the selection on the row that took its place.
  if (selection_ && *selection_ >= Count()) selection_ = Empty() ? std::nullopt : std::optional<size_t>(Count() - 1);
}

std::optional<size_t> MediaList::PlaceThumbnail(size_t index, const std::string& path, Thumbnail thumbnail) {
  std::optional<size_t> row;
  if (index < Count() && Path(index) == path) {
    row = index;
  } else {
    for (size_t i = 0; i < Count() && !row; ++i) {
      if (Path(i) == path && thumbnails_[i].stock == StockThumbnail::kWaiting && !thumbnails_[i].picture &&
          flags_->IsTaken(i)) {
        row = i;
      }
    }
  }
  if (row) thumbnails_[*row] = std::move(thumbnail);
  return row;
}

bool MediaList::AllThumbnailsArrived() const {
  return std::none_of(thumbnails_.begin(), thumbnails_.end(), [](const Thumbnail& t) {
    return !t.picture && t.stock == StockThumbnail::kWaiting;
  });
}

bool MediaList::InStep() const {
  return pages_.items.size() == Count() && thumbnails_.size() == Count() && flags_->Count() == Count();
}

}  // namespace gd
