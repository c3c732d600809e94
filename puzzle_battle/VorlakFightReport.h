#pragma once
// The puzzle mode's win/lose window. A win shows and grants the stage's rewards (once per battle,
// however often the window is asked to open), marks the stage passed and lists what every
// fighter dealt and took; from either outcome the player goes on to the next stage, back to the
// main menu, or to the hero window or the shop. The stage id is taken when the window opens, so
// leaving early can never pass another stage.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIBase.h"

enum class VorlakFightReportType : int32_t { Win = 0, Lose = 1 };

class VorlakFightReport : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakFightReport> Instance;
    static constexpr const char* kSlotTemplate = "Vorlak/prefab/UI/Stage/ReportItemSlot";
    static constexpr const char* kStatRowTemplate = "Vorlak/prefab/UI/Stage/ReportStatRow";
    static constexpr int XPItemID = 50001;
    static constexpr int GoldItemID = 50002;
    static constexpr int DiamondItemID = 50003;

    engine::Ref<engine::GameObject> itemContent;
    engine::Ref<engine::GameObject> statsContent;
    engine::Ref<engine::GameObject> loseStatsContent;

    // Where the buttons lead; the stage flow sets them. Without one, leaving clears the stage.
    engine::Action onReturnMain, onNextStage, onJumpToHero, onJumpToShop;
    // Unlocks the block-bag entries a won stage opens (stage id).
    engine::ActionT<int> onCheckBlockUnlock;
    // Plays the rewarded advertisement and calls back once it was watched; none grants at once.
    engine::ActionT<engine::Action> showRewardedAd;
    // Counts a win's XP, gold and diamonds into the top bar, which credits the XP; `addFinished`
    // runs once per currency gained. Without it the XP is credited here.
    std::function<void(int xp, int coin, int diamond, engine::Action addFinished)> showGains;

    void ShowReport(VorlakFightReportType type);
    void ReturnMainPanel();
    void NextStage();
    void JumpToHero();
    void JumpToShop();
    void SpecialReword();
    void ShowPanel() override;
    void HidePanel() override;

    int reportedStage() const { return stageID_; }
    int64_t coinShown() const { return coin_; }
    int64_t diamondShown() const { return diamond_; }
    int slotCount() const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnStageWin() { ShowReport(VorlakFightReportType::Win); }
    void OnStageLose() { ShowReport(VorlakFightReportType::Lose); }
    void ShowWinReport();
    void GrantSpecialReward();
    void AddSlot(int itemID, const std::string& name, int64_t amount);
    void ShowStats(engine::GameObject* holder);
    void ClearChildren(engine::GameObject* holder);
    void Leave(const engine::Action& where);

    int stageID_ = -1;
    int rewardedBattle_ = -1;
    int reportedBattle_ = -1;
    std::vector<engine::Ref<engine::GameObject>> panels_;
    bool specialUsed_ = false;
    bool composePending_ = false;
    int64_t coin_ = 0, diamond_ = 0;
};
