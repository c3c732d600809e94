// The puzzle stage controller's handling of the held block: picking it up, following the finger,
// testing the drop against the board, snapping it on or flying it back, counting a first
// placement, and rotating an offered block.
#include <string>

#include "config/puzzle/BaseBlockDataTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle/VorlakGrid.h"
#include "puzzle/VorlakStageRules.h"
#include "puzzle/VorlakStageSceneMgr.h"

using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
constexpr float kFlyBackTime = 0.2f;
constexpr float kTableEffectDelay = 0.5f;
// Board cells further than this below a block cell are not found.
constexpr float kCastLength = 100.0f;
// Lift used for the fly-back target. SelectBlock uses blockOffset instead, which has the same
// default but can be changed by Deserialize.
const Vec3 kShowLift{0, 5, 0};

engine::Ray Down(Vec3 from) { return engine::Ray{from, Vec3{0, -1, 0}}; }
}  // namespace

// Sets isUsed on the board cell below each cell of the block. Only the board's layer is cast
// against, so other layers cannot catch the ray. The lift starts the ray above a block that lies
// on the board: a cell at height 0 with a lift of 5 is cast from 5 down to -95.
void VorlakGameCtl::MarkCellsUnder(VorlakBlockCotroller& block, Vec3 lift, bool used) {
    const uint32_t mask = PuzzleLayers::Mask(PuzzleLayers::Car());
    for (Vec3 p : block.GetBlockPose()) {
        auto hit = engine::Physics::Raycast(Down(p + lift), kCastLength, mask);
        if (!hit || !hit->collider) continue;
        if (auto* item = hit->collider->gameObject().GetComponentInParent<VorlakCarItem>()) item->isUsed = used;
    }
}

// ---------------------------------------------------------------- picking up, dragging, dropping

void VorlakGameCtl::OnSelBlock(int blockID) { SelectBlock(blockID); }

Vec3 VorlakGameCtl::ShowPointTarget(VorlakBlockCotroller& block) const {
    Vec3 show = VorlakStageSceneMgr::Instance ? VorlakStageSceneMgr::Instance->GetBlockStartPos(0) : Vec3{};
    // Subtracting the local centre puts the middle of the block, not its origin, over the start
    // point. With centre (1, 0, 1) and start (0, 0, -8) the target is (-1, 5, -9), which brings
    // the middle to (0, 5, -8).
    return Vec3{} - block.BlocksLocalCenter() + show + kShowLift;
}

void VorlakGameCtl::SelectBlock(int blockID) {
    if (!VorlakStageRules::TakesMoves(currentStep)) return;
    // One block at a time: a second finger must not leave the first block hanging in mid-air.
    if (currentSelBlock) return;
    VorlakStageSceneMgr* scene = VorlakStageSceneMgr::Instance.get();
    VorlakBlockCotroller* block = scene ? scene->GetVorlakBlockCotroller(blockID) : nullptr;
    if (!block) return;
    Vec3 target;
    if (block->isInCar) {
        // The block gives up its own cells while it is held; otherwise TestDrop would find them
        // covered and refuse to put it back where it was.
        MarkCellsUnder(*block, blockOffset, false);
        target = block->Position() + blockOffset;
    } else {
        // A block not yet placed is centred over start point 0, whichever slot it was offered in.
        target = Vec3{} - block->BlocksLocalCenter() + scene->GetBlockStartPos(0) + blockOffset;
    }
    block->transform().setPosition(target);
    currentSelBlock = block;
    // Needs currentSelBlock, so it comes after the assignment.
    UpdateDropPreview();
}

void VorlakGameCtl::MoveTouchIsland(Vec3 moveDir) {
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block || !VorlakStageRules::TakesMoves(currentStep)) return;
    // The direction is subtracted: a moveDir of (1, 0, 0) takes a block from x = 4 to x = 3.
    block->transform().setPosition(block->transform().position() - moveDir);
    UpdateDropPreview();
}

// Casts down from each cell of the block and changes nothing, so the preview and the release use
// the same test and agree on where a block fits.
VorlakGameCtl::DropTest VorlakGameCtl::TestDrop(VorlakBlockCotroller& block) const {
    DropTest test;
    auto poses = block.GetBlockPose();
    // A block without cells covers nothing and never lands.
    if (poses.empty()) {
        test.valid = false;
        test.overNothing = true;
        return test;
    }
    const int ground = PuzzleLayers::Ground(), car = PuzzleLayers::Car();
    const uint32_t mask = PuzzleLayers::Mask(ground) | PuzzleLayers::Mask(car);
    // A far-off start value that means "not set yet": its length is about 17320, well over the
    // 1000 tested below.
    Vec3 offset{10000, 10000, 10000};
    for (Vec3 p : poses) {
        auto hits = engine::Physics::RaycastAll(Down(p), kCastLength, mask);
        CellTest cell;
        if (hits.empty()) {
            test.overNothing = true;
            test.valid = false;
            // The empty entry keeps one result per block cell.
            test.cells.push_back(cell);
            continue;
        }
        for (const auto& hit : hits) {
            engine::Collider* col = hit.collider.get();
            if (!col) continue;
            if (col->gameObject().layer() == ground) {
                // A hit on the ground layer rules the cell out, and the remaining hits are not
                // looked at.
                cell.blocked = true;
                break;
            }
            if (col->gameObject().layer() != car) continue;
            auto* item = col->gameObject().GetComponentInParent<VorlakCarItem>();
            if (!item) continue;
            if (item->isUsed) cell.blocked = true;  // never two blocks on one cell
            // Only the first board cell found sets the offset. A block cell at (2.3, 5, 2.8) over
            // a board cell at (2, 0, 3) gives (-0.3, -5, 0.2), whose length of about 5 keeps later
            // cells from replacing it.
            if (offset.Length() > 1000) offset = col->transform().position() - p;
            cell.item = item;
            test.items.emplace_back(item);
        }
        if (cell.blocked) test.valid = false;
        test.cells.push_back(cell);
    }
    test.offset = offset;
    // Without any board cell the offset is still the far-off start value and must not be applied.
    if (test.items.empty()) test.valid = false;
    return test;
}

void VorlakGameCtl::UpdateDropPreview() {
    VorlakCar* car = baseBoard.get();
    if (!car) return;
    car->ClearPreview();
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block) return;
    DropTest test = TestDrop(*block);
    // The colour is decided for the whole block: with three cells over free board cells and a
    // fourth over nothing, those three show Blocked.
    const bool fits = test.valid;
    for (const auto& cell : test.cells)
        if (auto* item = cell.item.get()) item->SetPreview(fits ? VorlakDropPreview::Fits : VorlakDropPreview::Blocked);
}

void VorlakGameCtl::ReleaseTouchIsland() {
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block) return;
    // Cleared before the step is checked, so the marks go even when the drop itself is not taken.
    if (auto* car = baseBoard.get()) car->ClearPreview();
    if (!VorlakStageRules::TakesMoves(currentStep)) return;
    DropTest test = TestDrop(*block);
    if (!test.valid) {
        MoveBlockToInitPos();
        return;
    }
    TogetherBlock(test.offset, test.items);
}

void VorlakGameCtl::TogetherBlock(Vec3 posOffset, const std::vector<Ref<VorlakCarItem>>& cacheItems) {
    VorlakBlockCotroller* block = currentSelBlock.get();
    VorlakCar* car = baseBoard.get();
    if (!block || !car) return;
    if (isUseToolBlock) {
        // A tool block is paid for when it lands; without one left the block goes back.
        if (KnapsackCtl::Instance().GetToolBlockNum() <= 0) {
            isUseToolBlock = false;
            MoveBlockToInitPos();
            return;
        }
        KnapsackCtl::Instance().ChangeToolBlockNum(-1);
        // The cached block leaves the scene now that the tool block has been paid for, unless it
        // is the very block being placed.
        if (cacheBlock)
            if (auto* cached = cacheBlock->blockController.get(); cached && cached != block)
                if (auto* scene = VorlakStageSceneMgr::Instance.get()) scene->RemoveVorlakBlockCotroller(*cached);
        cacheBlock.reset();
        isUseToolBlock = false;
    }
    AudioMgr::Instance().PlaySE("SE_updown");
    // Taken before the parent changes. A block at (4, 5, 3) with offset (-0.3, -5, 0.2) lands at
    // (3.7, 0, 3.2), and its other cells follow by the same shift.
    Vec3 newPos = block->transform().position() + posOffset;
    if (auto* holder = car->carBlockContainer.get()) block->transform().SetParent(&holder->transform(), true);
    block->SetPosition(newPos);
    // isInCar still tells a first placement from a block moved about on the board; only the first
    // counts as a new block.
    if (!block->isInCar) {
        AddNewBlock();
        if (!CheckBoardComplete()) block->ShowPuzzleEffect();
    }
    block->isInCar = true;
    for (const auto& item : cacheItems)
        if (auto* c = item.get()) c->isUsed = true;
    // Set before the completion check, because PuzzleComplate moves the step on and that must not
    // be overwritten.
    currentStep = VorlakGameStpe::Puzzle;
    currentSelBlock.reset();
    if (CheckBoardComplete()) PuzzleComplate();
    BlockLoader::Instance().ClearRandmonGroup();
}

void VorlakGameCtl::AddNewBlock() {
    VorlakBlockCotroller* block = currentSelBlock.get();
    // TogetherBlock marks the new block's cells after this call, so the number sent is what was
    // covered before it.
    const int used = CountUsedCells();
    // Raised before the view refreshes the fight button, since CanStartFight depends on this
    // count.
    ++totalBlocks;
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, used);
    if (auto* view = StageView.get()) view->ReflashFightBtnType();
    After(kTableEffectDelay, "tableEffect", [] { EventCenter::Instance().EventTrigger(EventKey::ShowTableEffect); });
    if (block) {
        if (auto* view = StageView.get()) view->UseBlock(block->id);
        // Set here already because the check below reads it; otherwise the third block would not
        // count as placed and no new blocks would be dealt.
        block->isInCar = true;
    }
    if (IsOnBoard(block1) && IsOnBoard(block2) && IsOnBoard(block3)) ReflashThreeBlock();
}

void VorlakGameCtl::MoveBlockToInitPos() {
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block) return;
    currentStep = VorlakGameStpe::BlockAutoMove;
    // A block lifted from the board returns to its old place there, a new one to the show point.
    Vec3 target = block->isInCar ? block->Position() : ShowPointTarget(*block);
    if (!session()) return;
    // The block may be destroyed during the flight, so the callback holds a reference it can test
    // instead of the raw pointer.
    Ref<VorlakBlockCotroller> held(block);
    auto flyBack = engine::Tweens::Move(block->transform(), target, kFlyBackTime).SetLink(Ref<engine::Object>(this));
    session()->Track(flyBack.OnComplete(session()->Bind("flyBack", [this, held] {
        if (VorlakBlockCotroller* b = held.get()) {
            if (b->isInCar) {
                b->SetPosition(b->Position());
                // Takes back the cells that SelectBlock freed; without this another block could
                // land on them.
                MarkCellsUnder(*b, blockOffset, true);
            } else {
                b->transform().setLocalPosition({});
            }
        }
        // The block counts as held until the flight ends, which keeps SelectBlock from taking a
        // second one meanwhile.
        currentSelBlock.reset();
        currentStep = VorlakGameStpe::Puzzle;
    })));
}

// ---------------------------------------------------------------- rotation

void VorlakGameCtl::RotateBlock(int id) {
    if (!VorlakStageRules::TakesMoves(currentStep)) return;
    int slot = -1;
    for (int k = 0; k < 3; ++k)
        if (auto b = GetOfferedBlock(k); b && b->id == id) slot = k;
    if (slot < 0) return;
    VorlakBlockPtr block = GetOfferedBlock(slot);
    VorlakBlockCotroller* c = block->blockController.get();
    // A placed or held block keeps its shape: its cells are on (or over) the board.
    if (!c || c->isInCar || currentSelBlock.get() == c) return;
    // Rotation is a table lookup: each shape names the id of the shape it turns into, and no cells
    // are computed here.
    const BaseBlockDataItem* next = BaseBlockDataTools::Instance().GetBaseBlockDataItem(block->itemData.Rotate);
    if (!next) {
        engine::Log::Error("方块旋转后的形状不存在: " + std::to_string(block->itemData.id) + " -> " + std::to_string(block->itemData.Rotate));
        return;
    }
    // A shape without cells could never be dropped, as TestDrop refuses it, so the old shape is
    // kept.
    if (vorlak::CountCells(next->BlockDataList) == 0) {
        engine::Log::Error("方块旋转后的形状没有格子: " + std::to_string(next->id));
        return;
    }
    block->itemData = *next;
    // The new shape may have fewer pictures: index 3 with two pictures falls back to 0.
    if (block->picIndex < 0 || block->picIndex >= static_cast<int>(next->picPaths.size())) block->picIndex = 0;
    if (auto* view = StageView.get()) view->ChangeItemSprite(slot, block->PictureID());
    VorlakBlockData data;
    // The block keeps its own id, by which the scene and the slots find it; only blockID names the
    // new shape.
    data.id = block->id;
    data.blockID = next->id;
    data.sourceData = next->BlockDataList;
    // Fails only when the shape has no pictures, since the index is then 0 and so is the size;
    // imageSource is left unset.
    if (block->picIndex < static_cast<int>(next->picPaths.size())) data.imageSource = next->picPaths[static_cast<size_t>(block->picIndex)];
    data.pictureID = block->PictureID();
    c->ChangeBlockData(data);
}
