#include "builder/ui/session/edit_history.h"

#include <utility>

namespace gd {
namespace {

const std::string kNoName;

}  // namespace

ListsState ListsOf(const ProjectPages& pages) {
  ListsState state;
  state.media = pages.media;
  state.items = pages.items;
  state.music = pages.music;
  return state;
}

void PutLists(const ListsState& state, ProjectPages& pages) {
  pages.media = state.media;
  pages.items = state.items;
  pages.music = state.music;
}

EditHistory::EditHistory(ListsState start) { states_.push_back(std::make_shared<const ListsState>(std::move(start))); }

void EditHistory::Record(std::string name, ListsState before, ListsState after) {
  states_.resize(position_ + 1);
  names_.resize(position_);
  if (saved_ && *saved_ > position_) saved_.reset();  // the saved state lay ahead and is cut off
  // A change made without a record (there should be none) would otherwise come
  // back with the next Undo; the state before this one is taken as it really was.
  if (*states_.back() != before) {
    if (!states_.back()->SameLists(before) && saved_ == position_) saved_.reset();
    states_.back() = std::make_shared<const ListsState>(std::move(before));
  }
  states_.push_back(std::make_shared<const ListsState>(std::move(after)));
  names_.push_back(std::move(name));
  ++position_;
  if (names_.size() > kMostChanges) {
    states_.erase(states_.begin());
    names_.erase(names_.begin());
    --position_;
    if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional<size_t>(*saved_ - 1);
  }
}

const std::string& EditHistory::UndoName() const { return CanUndo() ? names_[position_ - 1] : kNoName; }

const std::string& EditHistory::RedoName() const { return CanRedo() ? names_[position_] : kNoName; }

std::optional<ListsState> EditHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  return *states_[--position_];
}

std::optional<ListsState> EditHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  return *states_[++position_];
}

std::string ItemsChangeName(std::string_view verb, size_t count, std::string_view one, std::string_view many) {
  return std::string(verb) + " " + std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace gd
