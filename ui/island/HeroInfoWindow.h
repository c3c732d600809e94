#pragma once
// One hero's details: the hero's figure turning on its stand, numbers, skills, stars and
// fragments, with recruiting (by fragments), levelling (gold) or rising a star (fragments), what
// the next star brings, putting the hero on or off the line-up, browsing the owned heroes, and
// where to get more fragments. Every change goes through the roster, which takes the price in the
// same step as it grants. A button that cannot act yet is greyed but still answers a tap with
// what is missing.
#include <string>

#include "framework/ui/UIBase.h"
#include "ui/common/HeroLevelUpEffect.h"

struct PlayerHeroTransData;

class HeroInfoWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<HeroInfoWindow> Instance;
    int heroID = 0;

    void Open(int heroID);
    // With `isReShow` the showcase puts the hero's figure on its stand too.
    void SetHeroData(int heroID, bool isReShow = false);
    void ReflashHeroData() { if (heroID) SetHeroData(heroID, false); }
    void HidePanel() override;
    void AcquireHero();
    void UpgradeHero();
    void SelHero();
    // "How to get": the panel of the ways to more fragments, each leading to the shop.
    void ShowUpgradeTips();
    void GoToShop();
    // The level-up (true) or recruit (false) flourish over the showcase.
    void ShowUnlockOrUpgradeEffect(bool isUpgrade);

    // What the upgrade button offers in the hero's state, and whether it can act now.
    enum class Upgrade { None, LevelUp, RiseStar, Max };
    static Upgrade UpgradeFor(int heroID);
    static bool CanAfford(int heroID);

    // The numbers below the portrait as the window writes them ("10%" for a 0.1 chance).
    struct Numbers {
        std::string hp, def, atk, asp, cri, crd, atd, atr;
    };
    static Numbers NumbersOf(const PlayerHeroTransData& hero);

protected:
    void Awake() override;
    void OnEnable() override;
    // Hidden with its page too: the showcase stops drawing whenever the window is not seen.
    void OnDisable() override;

private:
    void Browse(int step);
    void ShowFigure(int heroID);
    void HideFigure();
    void ShowStarPanel(const PlayerHeroTransData& hero, bool shown);
    void ShowGetWay(bool shown);
    void PlayEffect(HeroLevelUpEffect::Kind kind);
    std::string shownPath_;
};
