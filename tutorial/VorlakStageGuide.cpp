/*
 * Leads the player through the first puzzle stage with a hand and a dialog, phase by phase: drag a
 * block, turn one, drag another, start the fight. LateUpdate ticks the guide's one step, and Tick
 * compares the live stage with what Enter recorded, so a phase ends because the board changed and
 * not because the hand was touched. Enter picks the control to follow and the words to say; it
 * passes from turning to dragging when no block can turn, and skips the guide when the control it
 * needs is not there.
 */
#include "tutorial/VorlakStageGuide.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "config/guide/GuideStepTools.h"
#include "engine/core/Template.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakStageView.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideIDs.h"
#include "tutorial/GuideLayers.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakBlockUI.h"

QF_REGISTER_COMPONENT(VorlakStageGuide);

namespace {
VorlakStageView Game() { return VorlakStageView::Current(); }

// Gives the guide table's row for a phase; it can be null, so both callers test it before use.
const GuideStepItem* PhaseRow(VorlakStageGuideStep::Phase phase) {
    using P = VorlakStageGuideStep::Phase;
    const char* name = phase == P::Drag ? "drag" : phase == P::Rotate ? "rotate" : phase == P::DragAgain ? "dragAgain" : "fight";
    return GuideStepTools::Instance().Find(GuideIDs::VorlakStage, name);
}

// The fight button's name, as the guide table gives it.
std::string FightButtonName() {
    const GuideStepItem* row = PhaseRow(VorlakStageGuideStep::Phase::Fight);
    return row ? row->target : std::string();
}

// Buttons are numbered from 1 to 3, while the stage's offered slots run from 0 to 2; the two are
// matched by block id, not by number. A hidden button counts as absent.
VorlakBlockUI* BlockButton(int k) {
    engine::GameObject* go = engine::GameObject::Find("btn_RotateBlock" + std::to_string(k));
    return go && go->activeInHierarchy() ? go->GetComponent<VorlakBlockUI>() : nullptr;
}
}  // namespace

bool VorlakStageGuide::StageIsReady() {
    const VorlakStageView g = Game();
    if (!g || g.step() != VorlakGameStpe::Puzzle) return false;
    if (engine::GameObject* curtain = engine::GameObject::Find("StageLoading(Clone)"); curtain && curtain->activeInHierarchy())
        return false;
    // One unused block on show is enough. Without it the first Enter would find nothing to drag
    // and skip the guide.
    for (int k = 1; k <= 3; ++k)
        if (VorlakBlockUI* b = BlockButton(k); b && !b->IsUsed()) return true;
    return false;
}

// Enter stores this count and Tick waits for a larger one, which is how a placed block is noticed.
int VorlakStageGuide::PlacedBlocks() {
    int used = 0;
    for (int k = 1; k <= 3; ++k)
        if (VorlakBlockUI* b = BlockButton(k); b && b->IsUsed()) ++used;
    return used;
}

void VorlakStageGuide::Init() {
    GuideBase::Init();
    AddStep<VorlakStageGuideStep>().guideID = 1;
    GuideID = GuideIDs::VorlakStage;
}

void VorlakStageGuide::LateUpdate() {
    if (cleared()) return;
    // The id 1 is the one Init gave the step. It ticks before the base update, so a phase change
    // is already made when the base runs.
    if (auto* step = GetGuideByID<VorlakStageGuideStep>(1)) step->Tick();
    GuideBase::LateUpdate();
}

void VorlakStageGuideStep::Init() {
    // Above the puzzle screens.
    guideContainer = engine::Ref<engine::GameObject>(GuideLayers::Top());
    if (engine::GameObject* hand = engine::Instantiate(kHandTemplate, guideContainer ? &guideContainer->transform() : nullptr))
        showGameObject = engine::Ref<engine::GameObject>(hand);
}

VorlakBlockUI* VorlakStageGuideStep::FreeBlockButton() const {
    for (int k = 1; k <= 3; ++k)
        if (VorlakBlockUI* b = BlockButton(k); b && !b->IsUsed()) return b;
    return nullptr;
}

// Tries each anchor cell and keeps those where every filled cell of the shape meets a free board
// cell. The answer is the mean of the covered cells' world positions: filled cells (0,0) and (0,1)
// at anchor (2,3) need (2,3) and (2,4) free and give the point halfway between them.
engine::Vec3 VorlakStageGuideStep::FreeSpot(const VorlakCar& board, const IntGrid* shape) {
    // The place nearest the board's middle where the whole shape lies on free cells; the middle
    // itself when nothing fits (the player will see red and try elsewhere).
    std::map<std::pair<int, int>, engine::Vec3> free;
    for (const auto& item : board.vorlakBlockItems)
        if (item && !item->isUsed && item->gameObject().activeInHierarchy()) free[{item->i, item->j}] = item->transform().position();
    const engine::Vec3 middle = board.CarCenter();
    if (!shape || free.empty()) return middle;
    std::vector<std::pair<int, int>> cells;
    for (size_t i = 0; i < shape->size(); ++i)
        for (size_t j = 0; j < (*shape)[i].size(); ++j)
            if ((*shape)[i][j] == 1) cells.emplace_back(static_cast<int>(i), static_cast<int>(j));
    if (cells.empty()) return middle;
    bool found = false;
    engine::Vec3 best;
    // Anchors begin below zero because a shape may have empty leading rows or columns: filled only
    // in its row 2, it reaches board row 0 at ai = -2.
    for (int ai = -10; ai <= board.isize; ++ai)
        for (int aj = -10; aj <= board.jsize; ++aj) {
            engine::Vec3 sum;
            bool fits = true;
            for (const auto& [ci, cj] : cells) {
                auto it = free.find({ai + ci, aj + cj});
                if (it == free.end()) {
                    fits = false;
                    break;
                }
                sum += it->second;
            }
            if (!fits) continue;
            const engine::Vec3 at = sum / static_cast<float>(cells.size());
            // Squared lengths order the same as lengths. The comparison is strict, so of two
            // equally near places the first one found stays.
            if (!found || (at - middle).SqrLength() < (best - middle).SqrLength()) best = at;
            found = true;
        }
    return found ? best : middle;
}

// Finds the offered block with the button's id and gives the id of its shape, which Tick compares
// with rotatingFrom_ to see a turn.
int VorlakStageGuideStep::ShapeOf(const VorlakBlockUI& button) {
    if (const VorlakStageView g = Game())
        for (int slot = 0; slot < 3; ++slot)
            if (auto offered = g.offeredBlock(slot); offered && offered->id == button.id) return offered->itemData.id;
    return -1;
}

VorlakBlockUI* VorlakStageGuideStep::TurnableBlockButton() const {
    const VorlakStageView g = Game();
    if (!g) return nullptr;
    for (int k = 1; k <= 3; ++k) {
        VorlakBlockUI* b = BlockButton(k);
        if (!b || b->IsUsed()) continue;
        // A block whose Rotate is its own shape id looks the same after a turn, so Tick could
        // never notice that the player turned it.
        for (int slot = 0; slot < 3; ++slot)
            if (auto offered = g.offeredBlock(slot); offered && offered->id == b->id && offered->itemData.Rotate != offered->itemData.id)
                return b;
    }
    return nullptr;
}

// The old dialog goes first, so a phase without a table row does not keep the words of the phase
// before.
void VorlakStageGuideStep::Say(Phase phase) {
    if (dialog) dialog->HideDialog();
    dialog = {};
    engine::Transform* parent = guideContainer ? &guideContainer->transform() : nullptr;
    if (const GuideStepItem* row = PhaseRow(phase)) SayRow(*row, parent);
}

void VorlakStageGuideStep::ShowGuideStep() { Enter(Phase::Drag); }

void VorlakStageGuideStep::Enter(Phase phase) {
    phase_ = phase;
    // Counted anew on entry, so only blocks placed during this phase move it on: entered with one
    // placed, it takes a second.
    placedAtEnter_ = VorlakStageGuide::PlacedBlocks();
    rotating_ = {};
    if (phase == Phase::Fight) {
        engine::GameObject* fight = FindTarget(FightButtonName());
        if (!fight) {
            if (owner()) owner()->Skip("开战按钮不在屏幕上");
            return;
        }
        // Kept so that Tick can bring the hand back here when the question window is gone.
        fightButton_ = engine::Ref<engine::GameObject>(fight);
        FollowControl(*fight);
        Say(Phase::Fight);
        GuideStepBasse::ShowGuideStep();
        return;
    }
    VorlakBlockUI* block = phase == Phase::Rotate ? TurnableBlockButton() : FreeBlockButton();
    if (!block && phase == Phase::Rotate) {
        // Nothing on offer changes when turned: there is nothing to teach here.
        Enter(Phase::DragAgain);
        // The nested call has already set phase_ and shown its step; going on would continue with
        // the old phase and a null block. It nests only once, as DragAgain does not come back to
        // this branch.
        return;
    }
    if (!block) {
        if (owner()) owner()->Skip("没有可用的方块");
        return;
    }
    FollowControl(block->gameObject());
    if (phase == Phase::Rotate) {
        // A turn leaves the number of placed blocks unchanged, so the button and its present shape
        // are remembered for Tick to compare.
        rotating_ = engine::Ref<VorlakBlockUI>(block);
        rotatingFrom_ = ShapeOf(*block);
        Say(Phase::Rotate);
    } else {
        // Shows the way from the block to the middle of the board.
        const VorlakStageView g = Game();
        VorlakCameraCtl* cams = VorlakCameraCtl::Instance.get();
        engine::Camera* cam = cams ? cams->PuzzleCamera() : nullptr;
        // Without a board or a camera only the slide is left out; the hand still follows the block
        // and the words are still said.
        if (g && g.board() && cam) {
            const IntGrid* shape = nullptr;
            for (int slot = 0; slot < 3; ++slot)
                if (auto offered = g.offeredBlock(slot); offered && offered->id == block->id) shape = &offered->itemData.BlockDataList;
            slideTarget_ = FreeSpot(*g.board(), shape);
            SlideToWorld(slideTarget_, cam);
        }
        Say(phase);
    }
    GuideStepBasse::ShowGuideStep();
}

void VorlakStageGuideStep::Tick() {
    const VorlakStageView g = Game();
    if (!g || !owner()) return;
    // The hand steps aside while a block is held: it would cover the cells the block would take.
    StepAside(g.heldBlock() != nullptr);
    // Tested before the phases, so a fight begun early ends the guide whatever phase it is in.
    if (g.step() == VorlakGameStpe::Fight || g.step() == VorlakGameStpe::FightWin ||
        g.step() == VorlakGameStpe::FightLose) {
        owner()->Finish();
        return;
    }
    if (phase_ == Phase::Fight) {
        // The board is not full: the stage asks once more, and the hand moves onto its yes.
        engine::GameObject* target = nullptr;
        // The question is a window: while shown it sits in the screen shell's stack, not its container.
        if (engine::GameObject* box = engine::GameObject::Find("PhoneWindow(Clone)"))
            target = UITools::FindDescendant(*box, FightButtonName());
        if (target && !target->activeInHierarchy()) target = nullptr;
        if (!target) target = fightButton_.get();
        // Called only when the target changes, since this runs on every tick.
        if (target && target != followed()) FollowControl(*target);
        return;
    }
    // A player who is ahead of the hand goes straight to the last phase. The Fight branch above
    // has returned by now, so that phase is not entered again on each tick.
    if (g.canStartFight()) {
        Enter(Phase::Fight);
        return;
    }
    const int placed = VorlakStageGuide::PlacedBlocks();
    // The chain makes at most one change per tick. Rotate also ends when a block is placed without
    // being turned, while DragAgain stays after a placement until the fight can start or no free
    // block is left.
    if (phase_ == Phase::Drag && placed > placedAtEnter_) Enter(Phase::Rotate);
    else if (phase_ == Phase::Rotate && ((rotating_ && ShapeOf(*rotating_) != rotatingFrom_) || placed > placedAtEnter_)) Enter(Phase::DragAgain);
    else if ((phase_ == Phase::Rotate || phase_ == Phase::DragAgain) && !FreeBlockButton()) Enter(Phase::Fight);
}
