#pragma once
// Owns the hero roster: owned heroes with level, star and breakthrough, the battle line-up and
// the unlocked exclusives. Computes each hero's view and holds the progression rules. Every change
// is saved at once. Once the player owns a hero the line-up holds between 1 and the line-up limit
// of owned, known heroes; a loaded roster is repaired to that.
#include <optional>
#include <string>
#include <vector>

#include "config/hero/HeroDataItem.h"
#include "engine/core/DateTime.h"
#include "framework/core/SingletonBase.h"
#include "player/PlayerHeroData.h"
#include "player/PlayerHeroTransData.h"

class PlayerHeroDataCtl : public net::quillfen::SingletonBase<PlayerHeroDataCtl> {
public:
    const std::string PlayerHeroDataName = "PlayerHeroData";
    // The line-up has five places in both fight modes; the setting may ask for fewer.
    static constexpr int MaxLineUpPlaces = 5;

    void LoadPlayerHeroData();
    void SavePlayerHeroData();

    std::optional<PlayerHeroTransData> GetHeroDataItem(int heroID) const;
    std::vector<PlayerHeroTransData> GetAllHeroData() const;
    std::vector<PlayerHeroTransData> GetAllHaveHeroData() const;
    // The line-up's views, highest level first; equal levels keep their line-up order.
    std::vector<PlayerHeroTransData> GetBattleHeroDataItems() const;
    // The view of a hero at a given level and star, owned or not (the guides show one).
    PlayerHeroTransData MakeView(const HeroDataItem& record, int level, int star, bool owned) const;

    bool IsHaveHero(int heroID) const { return Find(heroID) != nullptr; }
    bool IsHaveMoreHero(int heroID) const { return IsHaveHero(heroID) && playerHeroData.playerHeroItems.size() > 1; }
    std::optional<PlayerHeroItem> GetPlayerHeroItem(int heroID) const;
    int GetHeroLevel(int heroID) const;
    int GetLevelUpRequireGold(int heroID) const;

    void AcquireHero(int heroID);
    void RemoveHero(int heroID);
    void HeroLevelUp(int heroID);
    void HeroRisingStar(int heroID);
    // Puts an owned hero on the line-up (a full line-up gives up its last place); a hero that is
    // not owned or already on it is refused.
    void SetBattleHeroDataItem(int heroID);
    // Takes a hero off the line-up, unless it is the last one there.
    void UnSelHero(int heroID);

    int GetBreakThroughLevel(int id) const;
    engine::DateTime GetBreakThrouchTime(int id) const;
    double GetBreakThrouchTimeSurplusTime(int id) const;
    double GetBreakThrouchTimeRequireTime(int id) const;
    void SetBreakThrouchTime(int heroID);
    void BreakThrouch(int heroID);

    int GetHeroPower(int heroID) const;
    bool IsUnLockSkill(int heroID) const;
    bool IsCanCtl(int heroID) const;
    bool HaveCtlHero() const;
    int GetNextHeroID(int currentHeroID) const;
    int GetPreHeroID(int currentHeroID) const;

    bool HaveExclusiveByeExclusiveID(int exclusiveID) const;
    bool HaveExclusiveByHeroID(int heroID) const;
    bool HaveExclusiveByeExclusiveItemID(int itemID) const;
    void GetExclusiveByeExclusiveID(int exclusiveID);

    // The progression actions with their costs, cost first: the inventory is charged, and only
    // then is the roster changed; a refused payment changes nothing. False when the action is not
    // open to the hero or cannot be paid. Callers publish the matching event on success.
    bool PayAndAcquireHero(int heroID);
    bool PayAndLevelUp(int heroID);
    bool PayAndRiseStar(int heroID);
    bool BreakThroughByWaiting(int heroID);

    // The line-up limit in force: the setting, kept within 1..MaxLineUpPlaces.
    static int LineUpLimit();
    const PlayerHeroData& data() const { return playerHeroData; }

private:
    friend class net::quillfen::SingletonBase<PlayerHeroDataCtl>;
    PlayerHeroDataCtl() = default;
    void Init() override { LoadPlayerHeroData(); }
    PlayerHeroItem* Find(int heroID);
    const PlayerHeroItem* Find(int heroID) const;
    bool IsOnLineUp(int heroID) const;
    // Drops what the line-up must not hold and fills an empty one; true when anything changed.
    bool RepairLineUp();
    int Browse(int currentHeroID, int step) const;

    PlayerHeroData playerHeroData;
};
