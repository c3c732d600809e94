/*
 * Shows one stage's chest as open or closed and answers a touch with a tip. Init reads the passed
 * state and the title once, and OnClick speaks from those stored values, so a stage passed later
 * shows after another Init.
 */
#include "ui/island/StageBoxButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "ui/common/StageLabel.h"
#include "ui/common/UITools.h"
#include "ui/common/SpriteTools.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(StageBoxButton);

void StageBoxButton::Awake() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener(engine::Action::Bind(this, "box", [this] { OnClick(); }));
}

void StageBoxButton::Init(int id) {
    stageID = id;
    isOpen = PlayerDataCtl::Instance().IsPassStage(id);
    stage = StageLabel::Title(id);
    const LevelplanItem* item = StageMgr::Instance().GetLevelplanItem(id);
    // A stage without a plan record asks for the box sprite with -1 as its treasure.
    const int treasure = item ? item->LevelTreasure : -1;
    UITools::SetSprite(gameObject(), "boxImage", SpriteTools::Instance().GetBoxSprite(treasure, isOpen));
}

void StageBoxButton::OnClick() {
    WindowBase* w = WindowBase::Instance.get();
    if (!w) return;
    w->ShowTips(isOpen ? std::string("已经领取了宝箱") : "通过" + stage + "可领取宝箱");
}
