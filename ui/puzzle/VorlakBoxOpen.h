#pragma once
// The chest-opening window. The rewards are drawn and granted the moment the window opens (the
// offer that paid for the chest was settled just before), so a window closed half-way or a game
// killed before "collect" has already granted everything exactly once; "collect" only closes.
#include <functional>
#include <vector>

#include "config/shop/TreasureItem.h"
#include "config/stage/ReportReward.h"
#include "engine/anim/Animator.h"
#include "framework/ui/UIBase.h"

class VorlakBoxOpen : public net::quillfen::UIBase {
public:
    static constexpr int kMaxDraws = 100000;
    static constexpr const char* kSlotTemplate = "Vorlak/prefab/UI/itemSlot";

    engine::Ref<engine::Animator> boxAnimator;
    std::function<void()> getCallBack;

    // Draws and grants; false (nothing granted) for a chest that gives nothing.
    bool InitBox(const TreasureItem& item, std::function<void()> callback);
    // `item.num` different (item, amount) results, or fewer after kMaxDraws draws (logged).
    static std::vector<ReportRewardItem> DrawRewards(const TreasureItem& item, int maxDraws = kMaxDraws);
    const std::vector<ReportRewardItem>& rewards() const { return rewards_; }

    void Collect();

protected:
    void Awake() override;

private:
    std::vector<ReportRewardItem> rewards_;
    bool collected_ = false;
};
