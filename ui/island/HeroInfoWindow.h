#pragma once
// One hero's details: portrait, numbers, skills, stars and fragments, with recruiting (by
// fragments), levelling (gold) or rising a star (fragments), putting the hero on or off the
// line-up, and browsing the owned heroes. Every change goes through the roster, which takes the
// price in the same step as it grants.
#include <string>

#include "framework/ui/UIBase.h"

class HeroInfoWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<HeroInfoWindow> Instance;
    int heroID = 0;

    void Open(int heroID);
    // With `isReShow` the showcase puts the hero's figure on its stand too.
    void SetHeroData(int heroID, bool isReShow = false);
    void HidePanel() override;
    void AcquireHero();
    void UpgradeHero();
    void SelHero();

    // What the upgrade button offers in the hero's state.
    enum class Upgrade { None, LevelUp, RiseStar, Max };
    static Upgrade UpgradeFor(int heroID);

protected:
    void Awake() override;
    void OnEnable() override;
    // Hidden with its page too: the showcase stops drawing whenever the window is not seen.
    void OnDisable() override;

private:
    engine::GameObject* Portrait();
    void Browse(int step);
    void ShowFigure(int heroID);
    void HideFigure();
    void Reflash() { if (heroID) SetHeroData(heroID); }
    std::string shownPath_;
};
