#pragma once
// The result window of an island stage. A win shows the stage's rewards, the experience gained
// on the level bar and, from stage 4 on, a bonus for watching an ad. The pass, the experience and
// the rewards are kept at the moment of the win (KeepWin); "收下" leads back to the map. A loss suggests strengthening the heroes.
// Each result is collected once, however often the button is pressed. The won block's shape
// shows on the win panel; a get-block report shows only the shape and leads back to the menu.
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
    // For the shop guide: the shop page, then back to the map as from a loss.
    void ChangeToShop();
    // The get-block panel's button: the menu comes back and the report goes.
    void GetNewBlock();
    // The badge of the soldier kind a player level unlocks; other levels show nothing. True
    // when a badge was shown.
    bool UnlockSoldier(int level);
    // Adds the win's experience to the profile, a level at a time, and fills the bar.
    void GetXP();
    // Records the pass of a won stage and grants its experience and rewards, once per win; the
    // report that opens for it shows what was granted.
    void KeepWin(int NowStageID);

    bool collected() const { return collected_; }
    int levelUps() const { return levelUps_; }
    // Level-up flourishes the bar has played for this report so far.
    int bounces() const { return bounces_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddLines(const std::vector<ReportRewardItem>& items);
    void ClearLines();
    void BackToMap();
    void AddXP();
    void FillBar();
    void FillPass(int levelsLeft, float from);
    void ShowGetBlock(int NowStageID);
    std::vector<engine::Ref<engine::GameObject>> lines_;
    bool collected_ = false, specialTaken_ = false, xpDone_ = false;
    int levelUps_ = 0;
    int bounces_ = 0;
    bool kept_ = false;  // a win granted whose report has not opened yet
    int64_t shownXP_ = 0;
    int levelBefore_ = 0;
    float progressBefore_ = 0;
    engine::TweenHandle bar_;
};
