/*
 * Takes a chest from drawing its contents to closing its window. InitBox draws distinct rewards,
 * adds each to the knapsack and loads its slot under a container that starts hidden. The open
 * button only swaps the pictures and reveals that container, and the collect button ends in
 * Collect, which runs the stored callback.
 */
#include "ui/puzzle/VorlakBoxOpen.h"
#include "ui/common/UIShell.h"

#include <string>

#include "config/shop/TreasureTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "player/KnapsackCtl.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakBoxItemSlot.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakBoxOpen);

void VorlakBoxOpen::Awake() {
    UIBase::Awake();
    boxAnimator = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
    AddClickListener("btn_OpenBox", [this] {
        if (auto* a = boxAnimator.get()) a->SetTrigger("open");
        HideUI<engine::Button>("btn_OpenBox");
        HideUI<engine::Image>("img_BoxClose");
        ShowUI<engine::Image>("img_BoxOpen1");
        ShowUI<engine::Image>("img_BoxOpen2");
        ShowUI<engine::Transform>("con_Rewards");
        ShowUI<engine::Button>("btn_GetReword");
    });
    AddClickListener("btn_GetReword", [this] { Collect(); });
}

std::vector<ReportRewardItem> VorlakBoxOpen::DrawRewards(const TreasureItem& item, int maxDraws) {
    std::vector<ReportRewardItem> results;
    const auto& tools = TreasureTools::Instance();
    int draws = 0;
    // A repeat means the same item with the same amount, so one item drawn as ×1 and as ×2 counts
    // twice. Repeats are dropped but still use up a draw, so a chest with fewer distinct results
    // than item.num stops at maxDraws instead of looping forever.
    while (static_cast<int>(results.size()) < item.num) {
        if (draws++ >= maxDraws) {
            engine::Log::Error("异常退出循环");
            break;
        }
        auto r = tools.GetRandomTreasure(item.id);
        if (!r) break;  // a chest without weight never gives anything
        bool seen = false;
        for (const auto& e : results) seen = seen || (e.itemId == r->itemId && e.num == r->num);
        if (!seen) results.push_back(*r);
    }
    return results;
}

bool VorlakBoxOpen::InitBox(const TreasureItem& item, std::function<void()> callback) {
    getCallBack = std::move(callback);
    UITools::SetPicture(*this, "img_BoxOpen1", UITools::ItemSprite(item.openIcon1));
    UITools::SetPicture(*this, "img_BoxOpen2", UITools::ItemSprite(item.openIcon2));
    UITools::SetPicture(*this, "img_BoxClose", UITools::ItemSprite(item.closeIcon));
    HideUI<engine::Transform>("con_Rewards");
    HideUI<engine::Button>("btn_GetReword");
    rewards_ = DrawRewards(item);
    auto& bag = KnapsackCtl::Instance();
    int k = 0;
    for (const auto& r : rewards_) {
        ++k;
        if (!bag.ChangeItemNum(r.itemId, r.num)) engine::Log::Error("奖励发放失败: " + std::to_string(r.itemId));
        // The name joins the chest's nominal count and the 1-based position: the second of three
        // goes to con_Item3_2. item.num is used rather than the number drawn, so a short draw
        // keeps the same layout.
        const std::string con = "con_Item" + std::to_string(item.num) + "_" + std::to_string(k);
        engine::GameObject* go = UITools::LoadAt(kSlotTemplate, GetSavedComponent<engine::Transform>(con));
        if (auto* slot = go ? go->GetComponent<VorlakBoxItemSlot>() : nullptr) slot->InitSlotData(r.itemId, r.num);
    }
    return !rewards_.empty();
}

void VorlakBoxOpen::Collect() {
    if (collected_) return;
    // Set before the callback runs, so another tap during the fade cannot run it again.
    collected_ = true;
    if (getCallBack) getCallBack();
    UIShell::Close(gameObject(), true);  // fades out, then goes
    EventCenter::Instance().EventTrigger(EventKey::ReflashPlayerData);
}
