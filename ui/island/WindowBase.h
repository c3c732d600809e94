#pragma once
// The root of the island mode's screens: the main menu, the stage HUD and the result window hang
// under it, with containers for guide masks, flying icons and pop-ups. It switches between the
// menu and the stage screens, opens the result window once per stage, and offers the shared
// pop-ups (tips, chests, rewards, the diamond confirmation, settings).
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/ReportType.h"
#include "framework/ui/UIBase.h"
#include "ui/common/IconTipsType.h"

class BoxWindow;
class RewardsWindow;
class ConfirmWindow;

class WindowBase : public net::quillfen::UIBase {
public:
    using IconTipsType = ::IconTipsType;

    static engine::Ref<WindowBase> Instance;

    static constexpr const char* kTipsWindow = "prefab/UI/Common/TipsWindow";
    static constexpr const char* kRewardsWindow = "prefab/UI/Common/RewardsWindow";
    static constexpr const char* kConfirmWindow = "prefab/UI/Common/ConfirmWindow";
    static constexpr const char* kGuideMask = "prefab/UI/Guide/GuideMask";

    const std::string con_MainUI = "con_MainUI";
    engine::Ref<engine::GameObject> Tran_MainUI;
    engine::Ref<engine::GameObject> stageMainUI;
    engine::Ref<engine::GameObject> stageUIReporter;
    engine::Ref<engine::GameObject> GuideContainer, FlyContainer, TipsContainer;
    engine::Ref<engine::GameObject> maskObj;

    void ShowMainUI();
    void HideMainUI();
    void ShowStageMainUI();
    void HideStageMainUI();
    void ShowReportUI();
    void HideReportUI();
    void ShowMask();
    void HideMask();

    void ShowTips(IconTipsType iconTipsType);
    void ShowTips(const std::string& mgs);
    // The chest window on `treasureID`; nullptr (nothing opens) for an unknown chest.
    BoxWindow* OpenTreasureBox(int treasureID, engine::Action getCallBack);
    RewardsWindow* ShowGetRewardsWindow(int gameItemID, int64_t num, engine::Action getCallBack);
    // Every spend of diamonds asks first. Too few diamonds: the diamond tip and no window.
    ConfirmWindow* AskDiamondSpend(int64_t cost, const std::string& what, engine::Action onConfirm);

    // The report waits this long after "StageOver" (the game setting; template may override).
    float reportDelay() const;
    bool isReportPending() const { return reportTask_ != 0; }
    // A new stage begins: its result may open the report again.
    void OnNewStage();

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStageOver(ReportType type);
    void OnLeaveStage();
    void CancelPendingReport();
    void OpenReport(ReportType type, int stageID);
    engine::Transform* Tips();

    float reportDelayOverride_ = -1;  // "reportDelay" in the template; below 0: the game setting
    int reportTask_ = 0;
    // One report per stage: a second "StageOver" of the same stage is ignored.
    bool reportDone_ = false;
};
