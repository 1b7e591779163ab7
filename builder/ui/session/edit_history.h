// Undo and Redo for the lists of a project: the media list with every item's
// settings, and the music list. The history is a line of states with the
// change that led from each one to the next; undoing walks back along it,
// redoing forward, and a new change cuts off what lay ahead. Each state is held
// once and shared between the two changes it stands between.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder/project/project_pages.h"

namespace gd {

// The lists as one undoable state, with the rows that were selected.
struct ListsState {
  std::vector<std::string> media;
  TItemSettingsArray items;
  std::vector<std::string> music;
  std::vector<size_t> selectedMedia;  // in list order
  std::optional<size_t> currentMedia;  // the row the keyboard is on
  std::optional<size_t> selectedMusic;

  bool operator==(const ListsState&) const = default;
  // The same lists and settings, whatever is selected.
  bool SameLists(const ListsState& other) const {
    return media == other.media && items == other.items && music == other.music;
  }
};

// The lists of `pages` with no selection.
ListsState ListsOf(const ProjectPages& pages);
// Puts a state's lists and settings into `pages`.
void PutLists(const ListsState& state, ProjectPages& pages);

class EditHistory {
 public:
  static constexpr size_t kMostChanges = 100;

  // A history that begins at `start`, which is also the saved state.
  explicit EditHistory(ListsState start = {});

  // A change named `name` (as the Undo command shows it: "Remove 12 Items")
  // led from `before` to `after`. What could be redone is dropped; the oldest
  // change goes once more than kMostChanges are held.
  void Record(std::string name, ListsState before, ListsState after);

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < states_.size(); }
  // The change an Undo or Redo would take back or make again; empty when none.
  const std::string& UndoName() const;
  const std::string& RedoName() const;
  // Steps back or forward; returns the state to show. Nothing when there is no
  // step in that direction.
  std::optional<ListsState> Undo();
  std::optional<ListsState> Redo();

  // The state now shown is what the project file holds.
  void MarkSaved() { saved_ = position_; }
  // Whether the lists are as they were saved (false once the saved state has
  // dropped out of the history).
  bool AtSavedState() const { return saved_ && *saved_ == position_; }

 private:
  std::vector<std::shared_ptr<const ListsState>> states_;
  std::vector<std::string> names_;  // names_[i] led from states_[i] to states_[i + 1]
  size_t position_ = 0;
  std::optional<size_t> saved_ = 0;
};

// "Add 3 Items", "Remove 1 Item": a change's name with the number of rows it touched.
std::string ItemsChangeName(std::string_view verb, size_t count, std::string_view one = "Item",
                            std::string_view many = "Items");

}  // namespace gd
