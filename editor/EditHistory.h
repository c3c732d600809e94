#pragma once
// Undo and redo for the stage being edited: whole snapshots, taken before each change (a paint
// stroke, a block added, removed, renamed or changed). A stage is a few small grids, so copies
// are cheaper than describing every kind of change.
#include <cstddef>
#include <optional>
#include <vector>

#include "editor/CreateStageData.h"

class EditHistory {
public:
    static constexpr std::size_t kLimit = 200;

    // Remembers `before` as the state to go back to; a new change forgets what could be redone.
    void Push(const CreateStageData& before);
    // The state to show instead of `current`, or nothing when there is none.
    std::optional<CreateStageData> Undo(const CreateStageData& current);
    std::optional<CreateStageData> Redo(const CreateStageData& current);
    void Clear();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::vector<CreateStageData> undo_, redo_;
};
