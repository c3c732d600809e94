#pragma once
// The result window of an island stage. A win shows the stage's rewards, the experience gained
// on the level bar and, from stage 4 on, a bonus for watching an ad; "收下" grants the rewards,
// records the pass and leads back to the map. A loss suggests strengthening the heroes.
// Each result is collected once, however often the button is pressed.
#include <vector>

#include "config/stage/ReportReward.h"
#include "engine/tween/Tween.h"
#include "framework/events/ReportType.h"
#include "framework/ui/UIBase.h"

class StageUIReporter : public net::quillfen::UIBase {
public:
    static engine::Ref<StageUIReporter> Instance;
    static constexpr const char* kItemSlot = "prefab/UI/MainUI/reporterItemSlot";

    float GetXpTime = 0.5f;
    ReportReward reportReward;
    int stageID = 0;
    ReportType reportType = ReportType::Win;

    void ShowReportWindow(ReportType type, int NowStageID);
    void GetNormalReword();
    void GetSpecialReword();
    void HideWinPanel();
    void HideLosePanel();
    void ChangeToHeroPanel();
    // Adds the win's experience to the profile, a level at a time, and fills the bar.
    void GetXP();

    bool collected() const { return collected_; }
    int levelUps() const { return levelUps_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddLines(const std::vector<ReportRewardItem>& items);
    void ClearLines();
    void BackToMap();
    std::vector<engine::Ref<engine::GameObject>> lines_;
    bool collected_ = false, specialTaken_ = false, xpDone_ = false;
    int levelUps_ = 0;
    engine::TweenHandle bar_;
};
