/*
 * Draws a stage's blocks as a list of small shapes and keeps their owner colours and the
 * "won/total" text in step with play. LoadStageBlocks builds the slots, and each slot looks its
 * block up by id and hands the grid to the drawn shape. After that the event bus drives it:
 * placing, removing and winning a block all end in Mark, which recolours one slot and recounts.
 * The finished flags in the slots are the single source of the count, so no separate tally can
 * drift.
 */
#include "ui/island/BlockUI.h"

#include <algorithm>

#include "config/army/BlockDatas.h"
#include "config/stage/StageMgr.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "island/IslandData.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(StagePuzzleBlock);
QF_REGISTER_COMPONENT(StagePuzzleBlockSlot);
QF_REGISTER_COMPONENT(BlockUI);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

// ---------------------------------------------------------------- the drawn shape

void StagePuzzleBlock::Deserialize(engine::FieldReader& r) { r("cellSize", cellSize); }

engine::Color StagePuzzleBlock::PlayerColor() { return engine::Color::RGBA8(0x4A, 0x90, 0xE2); }
engine::Color StagePuzzleBlock::EnemyColor() { return engine::Color::RGBA8(0xD9, 0x49, 0x3E); }

// Clears the old cells first, so an empty grid leaves an empty picture. The filled cells are then
// measured, scaled to fit the box and centred on it.
void StagePuzzleBlock::SetShape(const IntGrid& grid) {
    for (const auto& c : transform().children()) engine::Object::Destroy(*c);
    // Only the block's own cells: the grid is the whole stage frame.
    int minI = INT32_MAX, maxI = -1, minJ = INT32_MAX, maxJ = -1;
    for (int i = 0; i < static_cast<int>(grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(grid[i].size()); ++j)
            if (grid[i][j] == 1) {
                minI = std::min(minI, i), maxI = std::max(maxI, i);
                minJ = std::min(minJ, j), maxJ = std::max(maxJ, j);
            }
    // maxI stays at -1 when no cell is 1. Going on would use the INT32_MAX minimums in the size
    // sums below.
    if (maxI < 0) return;
    // cellSize is an upper limit: the cells shrink until both directions fit. With cellSize 22, a
    // shape 4 rows tall in a box 60 high gets 60 / 4 = 15. A box side of zero sets no limit, which
    // keeps the size from falling to 0.
    float size = cellSize;
    if (auto* box = gameObject().GetComponent<engine::RectTransform>()) {
        const auto r = box->rect();
        if (r.height > 0) size = std::min(size, r.height / static_cast<float>(maxI - minI + 1));
        if (r.width > 0) size = std::min(size, r.width / static_cast<float>(maxJ - minJ + 1));
    }
    // The middle may fall between two cells. Columns 1 to 2 give midJ 1.5, so at size 22 the cells
    // sit at x -11 and +11.
    const float midI = (minI + maxI) / 2.0f, midJ = (minJ + maxJ) / 2.0f;
    for (int i = minI; i <= maxI; ++i)
        for (int j = minJ; j <= maxJ && j < static_cast<int>(grid[i].size()); ++j) {
            if (grid[i][j] != 1) continue;
            engine::GameObject* cell = UITools::LoadAt(kCell, &transform());
            if (!cell) return;
            if (auto* rt = cell->GetComponent<engine::RectTransform>()) {
                // Row numbers grow downwards while y grows upwards, hence midI - i: the first row
                // gets the highest y.
                rt->setAnchoredPosition({(j - midJ) * size, (midI - i) * size});
                // Two units smaller than the spacing, which leaves a thin line between
                // neighbouring cells.
                rt->setSizeDelta({size - 2, size - 2});
            }
        }
    // New cells come in the prefab's colour, so the current owner's colour is put on them again.
    ChangeOvner(isPlayer);
}

void StagePuzzleBlock::ChangeOvner(bool player) {
    isPlayer = player;
    const engine::Color c = player ? PlayerColor() : EnemyColor();
    for (const auto& cell : transform().children())
        if (auto* img = cell->GetComponent<engine::Image>()) img->color = c;
}

// ---------------------------------------------------------------- one slot

bool StagePuzzleBlockSlot::SetBlock(int id) {
    // The id is stored even when the tables don't know it. In that case the power text is blank
    // and an empty grid wipes the shape left by an earlier block.
    blockID = id;
    const BlockData* block = BlockDatas::Instance().GetBlockDataByID(id);
    power = block ? block->power : 0;
    SetText("txt_PowerValue", block ? std::to_string(power) : "");
    if (engine::Transform* shape = GetSavedComponent<engine::Transform>("con_BlockContents"))
        if (auto* drawn = shape->gameObject().GetComponent<StagePuzzleBlock>()) drawn->SetShape(block ? block->BlockDataList : IntGrid{});
    // SetShape has just painted with whatever owner the drawing had before. This resets a reused
    // slot to the enemy colour and hides its done mark.
    SetFinished(false);
    return block != nullptr;
}

void StagePuzzleBlockSlot::SetFinished(bool finished) {
    finished_ = finished;
    if (engine::Transform* shape = GetSavedComponent<engine::Transform>("con_BlockContents"))
        if (auto* drawn = shape->gameObject().GetComponent<StagePuzzleBlock>()) drawn->ChangeOvner(finished);
    UITools::SetShown(*this, "img_BlockDone", finished);
}

// ---------------------------------------------------------------- the list

void BlockUI::OnEnable() {
    // All three events carry enough to find the block's id, and each handler reduces to Mark with
    // that id and a flag.
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::AddANewBlockSuccess, this, &BlockUI::OnAdd);
    bus.AddListener(EventKey::RemoveANewBlockSuccess, this, &BlockUI::OnRemove);
    bus.AddListener(EventKey::FightingWin, this, &BlockUI::OnFightingWin);
}

int BlockUI::LoadStageBlocks(int stageID) {
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_BlockContainer");
    // The old slots go before the stage is checked, so an unknown stage leaves an empty list
    // reading "0/0" and not the previous stage's blocks.
    for (auto& s : slots_)
        if (s) engine::Object::Destroy(s->gameObject());
    slots_.clear();
    const auto stage = StageMgr::Instance().GetStage(stageID);
    if (!holder || !stage) {
        ShowCount();
        return 0;
    }
    for (const BlockData& b : stage->blocks) {
        engine::GameObject* go = UITools::LoadAt(kSlot, holder);
        if (!go) break;
        go->setName("stagePuzzleBlockSlot" + std::to_string(b.id));
        auto* slot = go->GetComponent<StagePuzzleBlockSlot>();
        if (!slot) continue;
        slot->SetBlock(b.id);
        // Slots join in the order of stage->blocks, and the size of this list is both the return
        // value and the total in the count text.
        slots_.emplace_back(slot);
    }
    ShowCount();
    return static_cast<int>(slots_.size());
}

StagePuzzleBlockSlot* BlockUI::SlotOf(int blockID) const {
    // The reference is tested before use because a slot's object can be destroyed while this list
    // still holds its entry.
    for (const auto& s : slots_)
        if (s && s->blockID == blockID) return s.get();
    return nullptr;
}

int BlockUI::finishedCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s && s->finished(); }));
}

void BlockUI::Mark(int blockID, bool finished) {
    // An id outside this stage changes no slot. Marking the same block twice is harmless too,
    // since the count is taken afresh from the flags: with 2 of 5 won, a repeated win still reads
    // "2/5".
    if (StagePuzzleBlockSlot* s = SlotOf(blockID)) s->SetFinished(finished);
    ShowCount();
}

void BlockUI::ShowCount() {
    SetText("txt_GotBlock", std::to_string(finishedCount()) + "/" + std::to_string(slots_.size()));
}

// An enemy block lands without a record (it is the player's only once its guards are beaten).
void BlockUI::OnAdd(net::quillfen::IslandDataPtr block) {
    if (block) Mark(block->id, true);
}
void BlockUI::OnRemove(net::quillfen::IslandDataPtr block) {
    if (block) Mark(block->id, false);
}
void BlockUI::OnFightingWin(int blockID) { Mark(blockID, true); }
