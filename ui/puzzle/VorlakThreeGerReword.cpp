/*
 * Loads a stage's perfect chest into two sets of slots, one for choosing and one for viewing, and
 * hands out the chosen entries. Prepare must run for the stage before ShowWindow, as it fills the
 * entries and reads whether the reward was already taken. ShowWindow sets the mode that Grant
 * checks, and both ways of closing go through Hide, which runs the caller's callback.
 */
#include "ui/puzzle/VorlakThreeGerReword.h"

#include "config/shop/TreasureTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/VorlakAutoCompose.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakBoxItemSlot.h"

QF_REGISTER_COMPONENT(VorlakThreeGerReword);

void VorlakThreeGerReword::Awake() {
    UIBase::Awake();
    for (int k = 0; k < 3; ++k) AddClickListener("btn_Sel" + std::to_string(k + 1), [this, k] { Grant(k); });
    AddClickListener("btn_SelAll", [this] { Grant(-1); });
    AddClickListener("btn_CloseShow", [this] { Hide(); });
    gameObject().SetActive(false);
}

bool VorlakThreeGerReword::Prepare(int stageID) {
    // Clearing comes first because it also resets isGetReword, which is read again from the
    // player's data below.
    Clear();
    stageID_ = stageID;
    for (int k = 1; k <= 3; ++k) HideUI<engine::Button>("btn_Sel" + std::to_string(k));
    const LevelplanItem* plan = StageMgr::Instance().GetLevelplanItem(stageID);
    const TreasureItem* chest = plan ? TreasureTools::Instance().GetTreasureItem(plan->PerfectValue) : nullptr;
    isGetReword = PlayerDataCtl::Instance().IsGerPerfectReward(stageID);
    if (!chest) return false;
    // Entries past the third are ignored. Slots fill from index 0 without gaps, which is why
    // HasEntries needs to look at the first one alone.
    for (size_t k = 0; k < chest->treasureRandomItems.size() && k < 3; ++k) {
        const TreasureRandomItem& e = chest->treasureRandomItems[k];
        treasureRandomItems[k] = e;
        const std::string n = std::to_string(k + 1);
        for (const std::string& con : {"con_GetItem" + n, "con_ShowItem" + n}) {
            engine::GameObject* go = UITools::LoadAt(kSlotTemplate, GetSavedComponent<engine::Transform>(con));
            if (auto* slot = go ? go->GetComponent<VorlakBoxItemSlot>() : nullptr) slot->InitSlotData(e.id, e.num);
        }
        ShowUI<engine::Button>("btn_Sel" + n);
    }
    return HasEntries();
}

void VorlakThreeGerReword::ShowWindow(ShowThreeGerRewordType type, std::function<void()> onClose) {
    // With nothing to show the callback runs at once, so a caller waiting for the window to close
    // still goes on.
    if (isGetReword || !HasEntries()) {
        if (onClose) onClose();
        return;
    }
    mode_ = type;
    close = std::move(onClose);
    const bool get = type == ShowThreeGerRewordType::Get;
    get ? ShowUI<engine::Transform>("con_PrefectGet") : HideUI<engine::Transform>("con_PrefectGet");
    get ? HideUI<engine::Transform>("con_PrefectView") : ShowUI<engine::Transform>("con_PrefectView");
    UIShell::Open(gameObject());
}

void VorlakThreeGerReword::Grant(int entry) {
    // The preview cannot hand anything out, and a stage's reward is taken only once.
    if (mode_ != ShowThreeGerRewordType::Get || isGetReword || !gameObject().activeSelf()) return;
    auto& bag = KnapsackCtl::Instance();
    // The reward is marked as taken before the items are added, so a repeated call stops at the
    // check above. An item that cannot be added is logged and the mark stays.
    isGetReword = true;
    PlayerDataCtl::Instance().GerPerfectReward(stageID_);
    for (int k = 0; k < 3; ++k) {
        // Grant(1) skips k = 0 and 2; Grant(-1) skips only empty entries.
        if ((entry >= 0 && entry != k) || !treasureRandomItems[k]) continue;
        if (!bag.ChangeItemNum(treasureRandomItems[k]->id, treasureRandomItems[k]->num))
            engine::Log::Error("奖励发放失败: " + std::to_string(treasureRandomItems[k]->id));
    }
    if (auto* compose = VorlakAutoCompose::Instance.get()) compose->CheckAutoCompose();
    Hide();
}

void VorlakThreeGerReword::Hide() {
    UIShell::Close(gameObject());
    // The callback is taken out of the member before it runs, so it may open the window again with
    // a new callback without that one being wiped afterwards.
    auto cb = std::move(close);
    close = nullptr;
    if (cb) cb();
}

// Empties both sets of slots but keeps the children named btnSelect, which belong to the layout.
// The child list is copied because destroying children may change it. A pending close callback is
// dropped without being run.
void VorlakThreeGerReword::Clear() {
    for (int k = 1; k <= 3; ++k)
        for (const std::string& con : {"con_GetItem" + std::to_string(k), "con_ShowItem" + std::to_string(k)})
            if (auto* t = GetSavedComponent<engine::Transform>(con))
                for (const auto& c : std::vector(t->children()))
                    if (c->name() != "btnSelect") engine::Object::Destroy(c.get());
    treasureRandomItems = {};
    isGetReword = false;
    close = nullptr;
}
