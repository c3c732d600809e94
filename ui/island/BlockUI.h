#pragma once
// The list of a stage's island blocks on the HUD while they are placed: each block's shape, its
// power, red while it is still to win and blue once it is the player's.
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"
#include "framework/events/EventKey.h"
#include "framework/ui/UIBase.h"

// The drawn shape of one block, in its side's colour.
class StagePuzzleBlock : public engine::Component {
public:
    static constexpr const char* kCell = "prefab/UI/StageUI/blockCell";
    float cellSize = 22;
    bool isPlayer = false;

    void SetShape(const IntGrid& grid);
    void ChangeOvner(bool isPlayer);
    void Deserialize(engine::FieldReader& reader) override;
    static engine::Color PlayerColor();
    static engine::Color EnemyColor();
};

// One block of the list.
class StagePuzzleBlockSlot : public net::quillfen::UIBase {
public:
    int blockID = 0;
    int power = 0;

    // False for an unknown block (the slot then reads empty).
    bool SetBlock(int id);
    void SetFinished(bool finished);
    bool finished() const { return finished_; }

private:
    bool finished_ = false;
};

class BlockUI : public net::quillfen::UIBase {
public:
    static constexpr const char* kSlot = "prefab/UI/StageUI/stagePuzzleBlockSlot";

    // One slot per block of the stage's map, in drop order; returns how many were made.
    int LoadStageBlocks(int stageID);
    StagePuzzleBlockSlot* SlotOf(int blockID) const;
    int finishedCount() const;
    const std::vector<engine::Ref<StagePuzzleBlockSlot>>& slots() const { return slots_; }

protected:
    void OnEnable() override;

private:
    void OnAdd(net::quillfen::IslandDataPtr block);
    void OnRemove(net::quillfen::IslandDataPtr block);
    void OnFightingWin(int blockID);
    void Mark(int blockID, bool finished);
    void ShowCount();
    std::vector<engine::Ref<StagePuzzleBlockSlot>> slots_;
};
