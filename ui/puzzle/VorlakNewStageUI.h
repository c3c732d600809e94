#pragma once
// The screen of a running puzzle stage: loading curtain, the three block buttons, power and
// board progress, cat heads, block bag, refresh, pause, the fight button with its reminder, and
// the perfect-board reward. It is the stage controller's view; every button acts only in the
// stage step it belongs to, and the fight is confirmed once per stage.
#include <array>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/ui/UIBase.h"
#include "puzzle/VorlakStageHooks.h"

class VorlakBlockUI;
class VorlakThreeGerReword;
class VorlakPauseWindow;
class VorlakAdWindowUI;
class VorlakUnLockBagItemByAds;
class VorlakCatHeadGroup;
class VorlakFightReport;

class VorlakNewStageUI : public net::quillfen::UIBase, public IVorlakStageView {
public:
    static engine::Ref<VorlakNewStageUI> Instance;
    static constexpr const char* kPhoneWindow = "Vorlak/prefab/UI/Stage/PhoneWindow";
    static constexpr const char* kStageLoading = "Vorlak/prefab/UI/Stage/StageLoading";
    static constexpr const char* kBagItem = "Vorlak/prefab/UI/Stage/BagItem";
    static constexpr const char* kReporter = "Vorlak/prefab/UI/Stage/Reporter";
    static constexpr float kViewWidth = 1080;
    // The power number's pulse when it counts up: out to this size and back, each way this long.
    static constexpr float kPowerPulseScale = 3.4f;
    static constexpr float kPowerPulseSeconds = 0.3f;

    engine::Ref<engine::GameObject> PinTuWindow, FightWindow, stageLoadingContainer, StageLoading;

    // IVorlakStageView
    void ShowStageUI() override;
    void ShowMainUI() override;
    void ShowTip(const std::string& text) override;
    void ShowControlMask(bool show) override;
    void SetBlockItemData(int index, const VorlakBlock& block) override;
    void ChangeItemSprite(int index, int picID) override;
    void UseBlock(int blockID) override;
    void ReflashFightBtnType() override;
    void LoadCatHeads(std::function<void()> done) override;
    void ShowGetPrefectRewordWindow(std::function<void()> closed) override;
    void FinishLoading() override;

    void ShowGetPrefectRewordTag();
    void HideBoxCompleteLight();
    void ShowGoToFightEffect();
    void SetRoundMessage(int round);
    void HideBag();
    void ShowBag();
    void ReflashPower(bool animated);
    void SwitchPuzzleAndFightScene(bool isFight);
    void ShowBlockIcon(int iconIndex, bool show);
    void OnFightButton();
    void OnReflashBlock();
    void OnPause();

    // Bag-panel control names: entry d for the button and pictures, list index i for the lock
    // cover and the count, each as three decimal digits.
    static std::string BagName(const char* prefix, int number);
    bool fightRequested() const { return fightRequested_; }
    VorlakFightReport* report() const;
    bool isBagShow = false;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnStartLoadStage(engine::DateTime t);
    void OnClearStage();
    void OnAddNewBlock(int total);
    void OnShowTableEffect();
    void OnTableEffectFinished();
    void OnChangeToFightScene();
    void OnFightLoadingFinished();
    void OnToolsChanged();
    void BuildBag();
    void ReflashBag();
    void ClickBlockBagItem(int entryID);
    void ConfirmFight();
    void DrawBlock(int index, const VorlakBlock& block);
    void SetViewOffset(engine::GameObject* view, float left);

    std::array<engine::Ref<VorlakBlockUI>, 3> blockButtons_;
    engine::Ref<VorlakThreeGerReword> perfectWindow_;
    engine::Ref<VorlakPauseWindow> pauseWindow_;
    engine::Ref<VorlakFightReport> report_;
    engine::Ref<VorlakAdWindowUI> adWindow_;
    engine::Ref<VorlakUnLockBagItemByAds> unlockWindow_;
    engine::Ref<VorlakCatHeadGroup> catHeads_;
    bool fightRequested_ = false;
    bool loading_ = false;
};
