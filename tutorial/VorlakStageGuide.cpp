#include "tutorial/VorlakStageGuide.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakGameCtl.h"
#include "tutorial/GuideCtl.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideIDs.h"
#include "ui/puzzle/VorlakBlockUI.h"

QF_REGISTER_COMPONENT(VorlakStageGuide);

namespace {
VorlakGameCtl* Game() { return VorlakGameCtl::Instance.get(); }

VorlakBlockUI* BlockButton(int k) {
    engine::GameObject* go = engine::GameObject::Find("btn_RotateBlock" + std::to_string(k));
    return go && go->activeInHierarchy() ? go->GetComponent<VorlakBlockUI>() : nullptr;
}
}  // namespace

bool VorlakStageGuide::StageIsReady() {
    VorlakGameCtl* g = Game();
    if (!g || g->currentStep != VorlakGameStpe::Puzzle) return false;
    if (engine::GameObject* curtain = engine::GameObject::Find("StageLoading(Clone)"); curtain && curtain->activeInHierarchy())
        return false;
    for (int k = 1; k <= 3; ++k)
        if (VorlakBlockUI* b = BlockButton(k); b && !b->IsUsed()) return true;
    return false;
}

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
    if (auto* step = GetGuideByID<VorlakStageGuideStep>(1)) step->Tick();
    GuideBase::LateUpdate();
}

void VorlakStageGuideStep::Init() {
    // Above the puzzle screens.
    guideContainer = engine::Ref<engine::GameObject>(GuideCtl::TopContainer());
    if (engine::GameObject* hand = engine::Instantiate(kHandTemplate, guideContainer ? &guideContainer->transform() : nullptr))
        showGameObject = engine::Ref<engine::GameObject>(hand);
}

VorlakBlockUI* VorlakStageGuideStep::FreeBlockButton() const {
    for (int k = 1; k <= 3; ++k)
        if (VorlakBlockUI* b = BlockButton(k); b && !b->IsUsed()) return b;
    return nullptr;
}

void VorlakStageGuideStep::Say(const char* text) {
    if (dialog) dialog->HideDialog();
    dialog = {};
    engine::Transform* parent = guideContainer ? &guideContainer->transform() : nullptr;
    if (GuideDialog* d = GuideDialog::ShowGuideDialog(text, parent)) {
        d->SetHeight(640);
        SetDialog(d);
    }
}

void VorlakStageGuideStep::ShowGuideStep() { Enter(Phase::Drag); }

void VorlakStageGuideStep::Enter(Phase phase) {
    phase_ = phase;
    placedAtEnter_ = VorlakStageGuide::PlacedBlocks();
    rotating_ = {};
    if (phase == Phase::Fight) {
        engine::GameObject* fight = FindTarget(VorlakStageGuide::kFightButton);
        if (!fight) {
            if (owner()) owner()->Skip("开战按钮不在屏幕上");
            return;
        }
        FollowControl(*fight);
        Say("方块放得越多，猫咪越强！点击开战。");
        GuideStepBasse::ShowGuideStep();
        return;
    }
    VorlakBlockUI* block = FreeBlockButton();
    if (!block) {
        if (owner()) owner()->Skip("没有可用的方块");
        return;
    }
    FollowControl(block->gameObject());
    if (phase == Phase::Rotate) {
        rotating_ = engine::Ref<VorlakBlockUI>(block);
        rotatingFrom_ = block->id;
        Say("轻点方块可以旋转它，换个方向更好放。");
    } else {
        // Shows the way from the block to the middle of the board.
        VorlakGameCtl* g = Game();
        VorlakCameraCtl* cams = VorlakCameraCtl::Instance.get();
        engine::Camera* cam = cams ? cams->PuzzleCamera() : nullptr;
        if (g && g->baseBoard && cam) {
            SlideToWorld(g->baseBoard->CarCenter(), cam);
        }
        Say(phase == Phase::Drag ? "按住下面的方块，拖到棋盘上。" : "再放一块，铺满棋盘可以拿奖励。");
    }
    GuideStepBasse::ShowGuideStep();
}

void VorlakStageGuideStep::Tick() {
    VorlakGameCtl* g = Game();
    if (!g || !owner()) return;
    if (g->currentStep == VorlakGameStpe::Fight || g->currentStep == VorlakGameStpe::FightWin ||
        g->currentStep == VorlakGameStpe::FightLose) {
        owner()->Finish();
        return;
    }
    if (phase_ != Phase::Fight && g->CanStartFight()) {
        Enter(Phase::Fight);
        return;
    }
    const int placed = VorlakStageGuide::PlacedBlocks();
    if (phase_ == Phase::Drag && placed > placedAtEnter_) Enter(Phase::Rotate);
    else if (phase_ == Phase::Rotate && ((rotating_ && rotating_->id != rotatingFrom_) || placed > placedAtEnter_)) Enter(Phase::DragAgain);
    else if ((phase_ == Phase::Rotate || phase_ == Phase::DragAgain) && !FreeBlockButton()) Enter(Phase::Fight);
}
