#pragma once
// The chest window: the closed chest, then on "打开" the chest's different rewards, granted at
// once and whole (a player who leaves before collecting keeps them); "收下" closes it and runs the
// caller's continuation once. Used by the stage chests and the shop.
#include <vector>

#include "config/stage/ReportReward.h"
#include "engine/core/Delegate.h"
#include "framework/ui/UIBase.h"

class BoxWindow : public net::quillfen::UIBase {
public:
    static constexpr const char* kTemplate = "prefab/UI/MainUI/Shop/Box/BoxWindow";
    static constexpr const char* kSlotTemplate = "prefab/UI/MainUI/Shop/Box/BoxGetRewordSlot";

    // False (logged) for a chest the tables do not hold.
    bool InitBox(int treasureID, engine::Action getCallBack);
    void OpenBox();
    void GetReword();

    // `num` rewards that differ in item or count. A chest that cannot give that many different
    // ones gives all it can, and the drawing always ends.
    static std::vector<ReportRewardItem> DrawRewards(int treasureID);

    const std::vector<ReportRewardItem>& rewords() const { return rewords_; }
    bool isOpen() const { return opened_; }

protected:
    void Awake() override;

private:
    int treasureID_ = 0;
    std::vector<ReportRewardItem> rewords_;
    engine::Action getCallBack_;
    bool opened_ = false, collected_ = false;
};
