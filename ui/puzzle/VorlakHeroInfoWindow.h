#pragma once
// The details of one owned cat: stats, exclusive item, and the level-up, star-rising and
// breakthrough actions. Each action acts only in the state its button shows (a greyed button
// stays tappable so that "not enough" can point the player to the shop, but it never spends).
#include <optional>

#include "framework/ui/UIBase.h"
#include "ui/common/Moment.h"
#include "player/PlayerHeroTransData.h"

class VorlakNoResourceWindow;

class VorlakHeroInfoWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakHeroInfoWindow> Instance;

    int heroID = 0;
    std::optional<PlayerHeroTransData> heroData;
    float updateTime = 0;
    float updateCD = 1;

    // Shows an owned cat; anything else is refused (logged) and the window is left as it was.
    bool SetHeroData(int heroID, bool isReShow);

    void OnRisingStar();
    void OnLevelUp();
    void OnBreakThrough();
    void ShowNext();
    void ShowPre();
    void Close();

    // "攻击 + 15%\n防御 + 15%\n生命 + 15%\n<skill>" for an exclusive worth `value` (0.15 here).
    static std::string ExclusiveMessage(float value, const std::string& skillDesc);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::GameObject* Portrait();
    void Refresh() { SetHeroData(heroID, false); }
    void ShowExclusive(const PlayerHeroTransData& hero);
    void ShowActions(const PlayerHeroTransData& hero);
    void ShowBreakThroughTime();
    void AfterUpgrade(Moment::Kind moment);
    void CloseSkillPanel();
    VorlakNoResourceWindow* NoResourceWindow();

    engine::Ref<VorlakNoResourceWindow> noResourceWindow_;
    bool waitingBreakThrough_ = false;
    bool counting_ = false;  // refreshing after an upgrade: the numbers count up
};
