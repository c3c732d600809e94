#pragma once
// The stage HUD: the stage title with a slot per island block still to win, the balance panel
// before the army lands, the boss panel with its hit points and countdown, the energy bar that
// pays for recruits (the stage's, read through its view), the recruit and hero-skill buttons, and the pause button. The stage
// controller drives it through the StageHud interface and the bus.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "framework/events/EventKey.h"
#include "framework/ui/UIBase.h"
#include "island/StageHud.h"

class StageHeroSkill;

class StageMainUI : public net::quillfen::UIBase, public StageHud {
public:
    static engine::Ref<StageMainUI> Instance;
    static constexpr const char* kHeroSkill = "prefab/UI/MainUI/Fight/btn_HeroSkill";
    static constexpr const char* kBlockSlot = "prefab/UI/MainUI/blockSlot";
    static constexpr const char* kBalance = "prefab/UI/Balance/Balance";
    static constexpr const char* kWarning = "prefab/UI/MainUI/Warning";
    static constexpr int kSkillButtons = 5;

    int currentUnlockNum = 0;
    std::vector<std::string> blockSlots;
    std::vector<engine::Ref<StageHeroSkill>> heroSkillBtnCtls;

    // StageHud
    void InitUI(int stageID) override;
    void CleatUI() override;
    void ShowLoadingPanel() override;
    void HideLoadingPanel() override;
    void ShowBlockUI() override {}
    void SetBossTime(const std::string& text) override;
    void ShowStageMainUI() override;
    void ShowPauseWindow(bool shown) override;
    void ShowTip(const std::string& text) override;

    void SetSkillData();
    void AddANewBlock();
    void RemoveANewBlock();
    // The boss bar's share and its "N%" text; an island without hit points reads 0 %.
    static float BossShare(float current, float total);
    static std::string BossPercent(float share);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnHelicopterShowFinish();
    void OnBalanceStop(float value);
    void OnCameraArriveLowest();
    void OnAddBlock(net::quillfen::IslandDataPtr block);
    void OnRemoveBlock(net::quillfen::IslandDataPtr block);
    void OnFailFinishBlocks();
    void OnStartChallangeBoss();
    void OnPlayWarningFinished();
    void ShowSlots();
    engine::Ref<engine::GameObject> balanceObj_;
    engine::Ref<engine::GameObject> warningObj_;
    int stageID_ = 0;
    // The HUD's own token for what it scheduled for the stage it shows; CleatUI (the stage's
    // clear) renews it, so a cleared stage's announcement never reaches the next one.
    std::unique_ptr<engine::Trackable> shown_ = std::make_unique<engine::Trackable>();
};
