/*
 * Moves whole stage snapshots between two stacks: Push fills undo, Undo hands the current state to
 * redo, and Redo hands it back. The caller must show the returned stage itself.
 */
#include "editor/EditHistory.h"

void EditHistory::Push(const CreateStageData& before) {
    if (!undo_.empty() && undo_.back() == before) return;  // a press that changed nothing
    undo_.push_back(before);
    if (undo_.size() > kLimit) undo_.erase(undo_.begin());
    redo_.clear();
}

std::optional<CreateStageData> EditHistory::Undo(const CreateStageData& current) {
    while (!undo_.empty()) {
        CreateStageData back = std::move(undo_.back());
        undo_.pop_back();
        if (back == current) continue;  // a snapshot taken before a change that did not happen
        redo_.push_back(current);
        return back;
    }
    return std::nullopt;
}

std::optional<CreateStageData> EditHistory::Redo(const CreateStageData& current) {
    if (redo_.empty()) return std::nullopt;
    CreateStageData next = std::move(redo_.back());
    redo_.pop_back();
    // Goes straight onto the stack, because Push would clear the redo steps that are still left.
    undo_.push_back(current);
    return next;
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}
