/*
 * Keeps the hero roster and the battle line-up, and builds the hero views that callers read. A
 * view is made afresh on each request from the table record, the saved level and star, and the
 * gold and item counts in the knapsack, so it is a snapshot that goes stale after any change. The
 * Pay methods check such a view, take the payment and only then change the roster. The plain
 * methods beneath them change the saved item without asking about cost. Loading repairs the record
 * before it is used, and each change ends with a save of the whole roster.
 */
#include "player/PlayerHeroDataCtl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "config/hero/HeroDataTools.h"
#include "config/hero/HeroLevelCostTools.h"
#include "config/hero/HeroStarTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "config/rules/BattleRules.h"
#include "config/settings/GameSettingTools.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerClock.h"
#include "player/PlayerDataTools.h"

using engine::Log;

namespace {

// The wait grows by this much with every breakthrough already made: 300 seconds for the first, 600
// for the second, 900 for the third.
constexpr double kBreakThroughStepSeconds = 300;
const char* const kNotOwned = "尚未获得英雄";

}  // namespace

// The lower bound of 1 matters: SetBattleHeroDataItem erases at index limit - 1, which must not be
// negative.
int PlayerHeroDataCtl::LineUpLimit() {
    return std::clamp(GameSettingTools::Instance().MaxHeroNum(), 1, MaxLineUpPlaces);
}

void PlayerHeroDataCtl::LoadPlayerHeroData() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<PlayerHeroData>(PlayerHeroDataName);
    if (!loaded) {
        // Starts with no heroes at all. Saving the empty roster makes the next start load a record
        // instead of coming here.
        playerHeroData = PlayerHeroData{};
        SavePlayerHeroData();
        return;
    }
    playerHeroData = std::move(*loaded);
    bool repaired = false;
    // An id owned twice keeps its first item: that is the one every lookup has been reading.
    std::set<int> seen;
    auto& items = playerHeroData.playerHeroItems;
    const size_t before = items.size();
    // insert reports false for an id it has already seen, so ids 3, 5, 3 become 3, 5.
    std::erase_if(items, [&](const PlayerHeroItem& item) { return !seen.insert(item.heroID).second; });
    if (items.size() != before) {
        Log::Error("英雄存档中有重复的英雄, 只保留第一条");
        repaired = true;
    }
    // Runs after the duplicates are gone, since it asks who is owned. The |= does not
    // short-circuit, so the line-up is checked even when the roster was already repaired.
    repaired |= RepairLineUp();
    if (repaired) SavePlayerHeroData();
}

void PlayerHeroDataCtl::SavePlayerHeroData() {
    PlayerDataTools::Instance().SavePlayerData(playerHeroData, PlayerHeroDataName);
}

// Keeps the ids that are owned, known to the hero table and not repeated, in their old order and
// up to the limit. For example 7, 7, 2 with hero 2 not owned becomes 7. It returns whether
// anything changed and leaves saving to the caller. The line-up can still end up empty when no
// owned hero is in the table.
bool PlayerHeroDataCtl::RepairLineUp() {
    auto& lineUp = playerHeroData.battleHeroIDs;
    const std::vector<int> before = lineUp;
    std::vector<int> kept;
    for (int id : lineUp) {
        const bool usable = IsHaveHero(id) && HeroDataTools::Instance().GetHeroDataItem(id) &&
                            std::find(kept.begin(), kept.end(), id) == kept.end();
        if (usable && int(kept.size()) < LineUpLimit()) kept.push_back(id);
    }
    if (kept.empty()) {
        // Both fight modes need someone to send: the first owned hero the table knows.
        for (const auto& item : playerHeroData.playerHeroItems)
            if (HeroDataTools::Instance().GetHeroDataItem(item.heroID)) {
                kept.push_back(item.heroID);
                break;
            }
    }
    lineUp = std::move(kept);
    if (lineUp != before) {
        Log::Error("英雄出战列表已修正");
        return true;
    }
    return false;
}

// The pointer leads into the roster vector, so it must not be kept across AcquireHero or
// RemoveHero, which add and erase elements. Null means the hero is not owned.
PlayerHeroItem* PlayerHeroDataCtl::Find(int heroID) {
    auto& items = playerHeroData.playerHeroItems;
    auto it = std::find_if(items.begin(), items.end(), [&](const PlayerHeroItem& i) { return i.heroID == heroID; });
    return it == items.end() ? nullptr : &*it;
}

// Casting const away is harmless here because the other overload only searches.
const PlayerHeroItem* PlayerHeroDataCtl::Find(int heroID) const { return const_cast<PlayerHeroDataCtl*>(this)->Find(heroID); }

bool PlayerHeroDataCtl::IsOnLineUp(int heroID) const {
    const auto& lineUp = playerHeroData.battleHeroIDs;
    return std::find(lineUp.begin(), lineUp.end(), heroID) != lineUp.end();
}

// Joins the table record with the given level and star. These are parameters so that a hero not
// yet owned can be shown with starting values. The caller must pass `owned` truthfully, since the
// breakthrough state is read from the saved item only when it is true.
PlayerHeroTransData PlayerHeroDataCtl::MakeView(const HeroDataItem& record, int level, int star, bool owned) const {
    auto& knapsack = KnapsackCtl::Instance();
    PlayerHeroTransData v;
    v.id = record.id;
    v.HeroName = record.HeroName;
    v.heroStar = star;
    v.AttackSpeed = record.AttackSpeed;
    v.AttackDistance = record.AttackDistance;
    v.AttackRange = record.AttackRange;
    v.AttackScope = record.AttackScope;
    v.CriticalChance = record.CriticalChance;
    v.CriticalStrikeDamage = record.CriticalStrikeDamage;
    v.MoveSpeed = record.MoveSpeed;
    v.Grow = record.Grow;
    v.skill1 = record.skill1;
    v.skill2 = record.skill2;
    v.itemId = record.itemId;
    v.Unlock = record.Unlock;
    v.showPrefabId = record.showPrefabId;
    v.PrefabName = record.PrefabName;
    v.icon = record.icon;
    v.exclusive = record.exclusive;
    v.notuer = record.notuer;
    v.army = record.army;
    v.HeadPefabID = record.HeadPefabID;
    v.initStar = record.InitialStar;
    v.currentLevel = level;
    v.isHaveHero = owned;
    v.isOnBattle = IsOnLineUp(record.id);

    // Without a row for the star the hero is shown plainly: no bonus, no way up, no squad.
    float starGrow = 0;
    // Stays at INT_MAX when the star has no row, so any smaller fragment count is reported as
    // NoResource and no star can be bought at an unknown price.
    v.risingStarRequireFragmentNum = INT_MAX;
    if (const HeroStarItem* row = HeroStarTools::Instance().GetHeroStarItemByStar(star)) {
        starGrow = row->Grow;
        v.risingStarRequireFragmentNum = row->item;
        v.HeroQuality = row->Quality;
        v.armyNum = row->ArmyValue;
    } else {
        Log::Error("英雄星级表没有 " + std::to_string(star) + " 星 (英雄 " + std::to_string(record.id) + ")");
    }
    // The three stats come first because the fighting capacity and the power below are computed
    // from them.
    v.HP = rules::HeroStat(record.HP, record.Grow, level, starGrow);
    v.AttackValue = rules::HeroStat(record.AttackValue, record.Grow, level, starGrow);
    v.DefenseValue = rules::HeroStat(record.DefenseValue, record.Grow, level, starGrow);
    v.fightingCapacity = rules::FightingCapacity(v.HP, v.AttackValue, v.DefenseValue);
    v.heroPower = rules::HeroPower(v.HP, v.AttackValue, v.DefenseValue, starGrow);

    auto& costs = HeroLevelCostTools::Instance();
    v.levelUpRequireGold = costs.GetLevelUpRequireGold(level);
    // The cap comes from the highest star the hero can reach, not from its present star. With a
    // cap of 101, maxLevel is 100, and the level-up mode below turns to FullOfGrades at level 100.
    const int capLevel = costs.GetStarMaxLevel(record.MaxStar);
    v.maxLevel = capLevel - 1;
    v.isMaxLevel = level >= capLevel;
    v.currentFragmentNum = engine::SaturateToInt(knapsack.GetItemNum(record.itemId));
    v.fragmentIconItemId = record.itemId;

    // Full star is tested first, so leftover fragments do not offer a rise beyond MaxStar.
    if (star >= record.MaxStar) v.risingStarMode = RisingStarMode::FullStar;
    else if (v.currentFragmentNum < v.risingStarRequireFragmentNum) v.risingStarMode = RisingStarMode::NoResource;
    else v.risingStarMode = RisingStarMode::CanRisingStar;

    const PlayerHeroItem* item = owned ? Find(record.id) : nullptr;
    // A hero who is not owned gets -1, which is below level / 10 even at level 1, so such a hero
    // is not shown as ready to level up.
    const int breakThrough = item ? item->breakThroughLevel : -1;
    // One breakthrough is needed for each full ten levels. At level 19 with one breakthrough, 1 <
    // 1 is false and gold decides; at level 20, 1 < 2 holds and the hero must break through first.
    // The order matters: a lack of gold is reported only when neither the cap nor a breakthrough
    // stands in the way.
    if (level >= v.maxLevel) v.heroLevelUpMode = HeroLevelUpMode::FullOfGrades;
    else if (breakThrough < level / 10) v.heroLevelUpMode = HeroLevelUpMode::NoBreakThrough;
    else if (knapsack.GetGold() >= v.levelUpRequireGold) v.heroLevelUpMode = HeroLevelUpMode::Update;
    else v.heroLevelUpMode = HeroLevelUpMode::NoResource;

    // This counts the item in the knapsack and is separate from the haveExclusives flags kept in
    // the roster.
    if (const auto* exclusive = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(record.exclusive))
        v.isUnlockSkill = knapsack.GetItemNum(exclusive->itemId) >= exclusive->unclock;
    else
        Log::Error("英雄 " + std::to_string(record.id) + " 的专属 " + std::to_string(record.exclusive) + " 不存在");
    return v;
}

// Nothing is returned only for an id the hero table lacks. A hero not owned is shown at level 1
// with its initial star, so callers must look at isHaveHero.
std::optional<PlayerHeroTransData> PlayerHeroDataCtl::GetHeroDataItem(int heroID) const {
    const HeroDataItem* record = HeroDataTools::Instance().GetHeroDataItem(heroID);
    if (!record) return std::nullopt;
    const PlayerHeroItem* item = Find(heroID);
    return item ? MakeView(*record, item->heroLevel, item->heroStar, true) : MakeView(*record, 1, record->InitialStar, false);
}

std::vector<PlayerHeroTransData> PlayerHeroDataCtl::GetAllHeroData() const {
    std::vector<PlayerHeroTransData> views;
    for (const auto& record : HeroDataTools::Instance().GetAllHeroData())
        if (auto view = GetHeroDataItem(record.id)) views.push_back(std::move(*view));
    return views;
}

// Follows the order of acquisition. An owned hero whose table record is gone is left out of the
// result but stays in the save.
std::vector<PlayerHeroTransData> PlayerHeroDataCtl::GetAllHaveHeroData() const {
    std::vector<PlayerHeroTransData> views;
    for (const auto& item : playerHeroData.playerHeroItems)
        if (auto view = GetHeroDataItem(item.heroID)) views.push_back(std::move(*view));
    return views;
}

std::vector<PlayerHeroTransData> PlayerHeroDataCtl::GetBattleHeroDataItems() const {
    std::vector<PlayerHeroTransData> views;
    for (int id : playerHeroData.battleHeroIDs)
        if (auto view = GetHeroDataItem(id)) views.push_back(std::move(*view));
    // Sorts only the views; the saved line-up keeps its order. Being stable, levels 5, 9, 5 give 9
    // first and then the two fives in line-up order.
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a.currentLevel > b.currentLevel; });
    return views;
}

std::optional<PlayerHeroItem> PlayerHeroDataCtl::GetPlayerHeroItem(int heroID) const {
    const auto* item = Find(heroID);
    return item ? std::optional<PlayerHeroItem>(*item) : std::nullopt;
}

// 0 stands for not owned, as an acquired hero starts at level 1.
int PlayerHeroDataCtl::GetHeroLevel(int heroID) const {
    const auto* item = Find(heroID);
    return item ? item->heroLevel : 0;
}

int PlayerHeroDataCtl::GetLevelUpRequireGold(int heroID) const {
    const auto* item = Find(heroID);
    return item ? HeroLevelCostTools::Instance().GetLevelUpRequireGold(item->heroLevel) : 0;
}

// Safe to repeat: a second call for the same hero changes nothing, which keeps ids unique in the
// roster.
void PlayerHeroDataCtl::AcquireHero(int heroID) {
    if (IsHaveHero(heroID)) return;
    const HeroDataItem* record = HeroDataTools::Instance().GetHeroDataItem(heroID);
    if (!record) {
        Log::Error("英雄表中没有英雄 " + std::to_string(heroID));
        return;
    }
    playerHeroData.playerHeroItems.push_back({heroID, 1, record->InitialStar, 0, PlayerClock::Now()});
    // Fills a free place only. When the line-up is full the hero just joins the roster, and
    // SetBattleHeroDataItem is the way in.
    if (int(playerHeroData.battleHeroIDs.size()) < LineUpLimit()) playerHeroData.battleHeroIDs.push_back(heroID);
    SavePlayerHeroData();
}

void PlayerHeroDataCtl::RemoveHero(int heroID) {
    if (!IsHaveHero(heroID)) return;
    std::erase_if(playerHeroData.playerHeroItems, [&](const PlayerHeroItem& i) { return i.heroID == heroID; });
    std::erase(playerHeroData.battleHeroIDs, heroID);
    // Removing the only fighter leaves the line-up empty; the repair then sends the first owned
    // hero the table knows.
    RepairLineUp();
    SavePlayerHeroData();
}

// Raises the level without looking at gold, cap or breakthrough, and starts no wait. PayAndLevelUp
// does all of that itself and does not come through here.
void PlayerHeroDataCtl::HeroLevelUp(int heroID) {
    PlayerHeroItem* item = Find(heroID);
    if (!item) {
        Log::Info(kNotOwned);
        return;
    }
    item->heroLevel += 1;
    SavePlayerHeroData();
}

// Neither the star limit nor the fragments are checked here; PayAndRiseStar does so before
// calling.
void PlayerHeroDataCtl::HeroRisingStar(int heroID) {
    PlayerHeroItem* item = Find(heroID);
    if (!item) {
        Log::Info(kNotOwned);
        return;
    }
    item->heroStar += 1;
    SavePlayerHeroData();
}

void PlayerHeroDataCtl::SetBattleHeroDataItem(int heroID) {
    if (!IsHaveHero(heroID) || IsOnLineUp(heroID)) return;
    auto& lineUp = playerHeroData.battleHeroIDs;
    // A full line-up gives up its last place. With a limit of 3, adding 4 to 1, 2, 3 erases index
    // 2 and gives 1, 2, 4. The loop also shortens a line-up that is longer than the limit, keeping
    // the front places.
    const int limit = LineUpLimit();
    while (int(lineUp.size()) >= limit) lineUp.erase(lineUp.begin() + (limit - 1));
    lineUp.push_back(heroID);
    SavePlayerHeroData();
}

void PlayerHeroDataCtl::UnSelHero(int heroID) {
    auto& lineUp = playerHeroData.battleHeroIDs;
    auto it = std::find(lineUp.begin(), lineUp.end(), heroID);
    // The last fighter cannot be taken off, because a battle needs someone to send.
    if (it == lineUp.end() || lineUp.size() <= 1) return;
    lineUp.erase(it);
    SavePlayerHeroData();
}

// -1 means not owned, since 0 is a valid count for a hero without a breakthrough.
int PlayerHeroDataCtl::GetBreakThroughLevel(int id) const {
    const auto* item = Find(id);
    return item ? item->breakThroughLevel : -1;
}

engine::DateTime PlayerHeroDataCtl::GetBreakThrouchTime(int id) const {
    const auto* item = Find(id);
    // The far future for an unknown hero makes the remaining time huge, so the wait does not look
    // finished.
    return item ? item->breakThroughTime : engine::DateTime::MaxValue();
}

// Seconds left: positive while the wait runs, negative once it is over.
double PlayerHeroDataCtl::GetBreakThrouchTimeSurplusTime(int id) const {
    return GetBreakThrouchTime(id).SecondsSince(PlayerClock::Now());
}

double PlayerHeroDataCtl::GetBreakThrouchTimeRequireTime(int id) const {
    const auto* item = Find(id);
    return item ? item->breakThroughLevel * kBreakThroughStepSeconds + kBreakThroughStepSeconds : 0;
}

void PlayerHeroDataCtl::SetBreakThrouchTime(int heroID) {
    PlayerHeroItem* item = Find(heroID);
    if (!item) {
        Log::Info(kNotOwned);
        return;
    }
    // Uses the present breakthrough count, so it has to be called before BreakThrouch raises it;
    // afterwards the wait would be one step longer.
    const double wait = GetBreakThrouchTimeRequireTime(heroID);
    item->breakThroughTime = PlayerClock::Now().AddSeconds(wait);
    Log::Info("突破等待 " + std::to_string(int64_t(wait)) + " 秒");
    SavePlayerHeroData();
}

void PlayerHeroDataCtl::BreakThrouch(int heroID) {
    PlayerHeroItem* item = Find(heroID);
    if (!item) {
        Log::Info(kNotOwned);
        return;
    }
    // Does not look at the wait. BreakThroughByWaiting is the caller that checks it first.
    item->breakThroughLevel += 1;
    SavePlayerHeroData();
}

// For a hero not owned this is the power of the level 1 preview, not 0.
int PlayerHeroDataCtl::GetHeroPower(int heroID) const {
    auto view = GetHeroDataItem(heroID);
    return view ? view->heroPower : 0;
}

bool PlayerHeroDataCtl::IsUnLockSkill(int heroID) const {
    auto view = GetHeroDataItem(heroID);
    return view && view->isUnlockSkill;
}

// Tells whether there is something the player can do with this hero now: unlock it, raise its
// star, level it up or finish a breakthrough. The level cap is tested before the star, so a hero
// at maxLevel answers false.
bool PlayerHeroDataCtl::IsCanCtl(int heroID) const {
    auto view = GetHeroDataItem(heroID);
    if (!view) return false;
    if (!view->isHaveHero) return view->currentFragmentNum >= view->Unlock;
    if (view->currentLevel >= view->maxLevel) return false;
    if (view->risingStarMode == RisingStarMode::CanRisingStar) return true;
    if (view->heroLevelUpMode == HeroLevelUpMode::Update) return true;
    if (view->heroLevelUpMode == HeroLevelUpMode::NoBreakThrough) return GetBreakThrouchTimeSurplusTime(heroID) <= 0;
    return false;
}

bool PlayerHeroDataCtl::HaveCtlHero() const {
    for (const auto& item : playerHeroData.playerHeroItems)
        if (IsCanCtl(item.heroID)) return true;
    return false;
}

// Steps through heroes with the same ownership as the current one, so browsing owned heroes does
// not lead to locked ones. The order is quality from high to low, then id.
int PlayerHeroDataCtl::Browse(int currentHeroID, int step) const {
    const bool owned = IsHaveHero(currentHeroID);
    std::vector<PlayerHeroTransData> views;
    for (auto& view : GetAllHeroData())
        if (view.isHaveHero == owned) views.push_back(std::move(view));
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
        if (a.HeroQuality != b.HeroQuality) return int(a.HeroQuality) > int(b.HeroQuality);
        return a.id < b.id;
    });
    auto it = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v.id == currentHeroID; });
    if (it == views.end()) return currentHeroID;  // not in the table: stay where we are
    const int n = int(views.size());
    const int at = int(it - views.begin());
    // The second modulo handles stepping back from the front: with n = 5, at = 0 and step = -1, -1
    // % 5 is -1, adding 5 gives 4, the last hero. Having found the current hero, n is at least 1.
    return views[((at + step) % n + n) % n].id;
}

int PlayerHeroDataCtl::GetNextHeroID(int currentHeroID) const { return Browse(currentHeroID, +1); }
int PlayerHeroDataCtl::GetPreHeroID(int currentHeroID) const { return Browse(currentHeroID, -1); }

bool PlayerHeroDataCtl::HaveExclusiveByeExclusiveID(int exclusiveID) const {
    auto it = playerHeroData.haveExclusives.find(exclusiveID);
    return it != playerHeroData.haveExclusives.end() && it->second;
}

bool PlayerHeroDataCtl::HaveExclusiveByHeroID(int heroID) const {
    const HeroDataItem* record = HeroDataTools::Instance().GetHeroDataItem(heroID);
    return record && HaveExclusiveByeExclusiveID(record->exclusive);
}

bool PlayerHeroDataCtl::HaveExclusiveByeExclusiveItemID(int itemID) const {
    const auto* exclusive = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItemByItemID(itemID);
    return exclusive && HaveExclusiveByeExclusiveID(exclusive->id);
}

// Sets the flag without checking the id against the exclusive table or taking any item.
void PlayerHeroDataCtl::GetExclusiveByeExclusiveID(int exclusiveID) {
    playerHeroData.haveExclusives[exclusiveID] = true;
    SavePlayerHeroData();
}

bool PlayerHeroDataCtl::PayAndAcquireHero(int heroID) {
    auto view = GetHeroDataItem(heroID);
    // These checks also rule out both early returns in AcquireHero, so fragments are not spent on
    // a hero that it would then refuse.
    if (!view || view->isHaveHero || view->currentFragmentNum < view->Unlock) return false;
    // The payment can still be refused, and then nothing in the roster has changed. The cost is
    // widened before its sign is turned so that the negation cannot overflow.
    if (!KnapsackCtl::Instance().ChangeItemNum(view->itemId, -int64_t(view->Unlock))) return false;
    AcquireHero(heroID);
    return true;
}

bool PlayerHeroDataCtl::PayAndLevelUp(int heroID) {
    auto view = GetHeroDataItem(heroID);
    // Update already implies that the hero is below maxLevel, has the breakthroughs its level
    // needs and that the gold is enough.
    if (!view || !view->isHaveHero || view->heroLevelUpMode != HeroLevelUpMode::Update) return false;
    if (!KnapsackCtl::Instance().ChangeGold(-int64_t(view->levelUpRequireGold))) return false;
    // Not null, because the view said the hero is owned.
    PlayerHeroItem* item = Find(heroID);
    // A wait is started only when the level enters a new ten. From 9 to 10 the quotient goes from
    // 0 to 1 and the first wait of 300 seconds begins; from 10 to 11 it stays 1 and nothing is
    // timed.
    const int level = item->heroLevel;
    item->heroLevel = level + 1;
    // The wait starts in the same save as the level it guards; a crash in between would
    // otherwise leave a breakthrough that is due at once.
    if ((level + 1) / 10 != level / 10) {
        item->breakThroughTime = PlayerClock::Now().AddSeconds(GetBreakThrouchTimeRequireTime(heroID));
        Log::Info("突破等待 " + std::to_string(int64_t(GetBreakThrouchTimeRequireTime(heroID))) + " 秒");
    }
    SavePlayerHeroData();
    return true;
}

bool PlayerHeroDataCtl::PayAndRiseStar(int heroID) {
    auto view = GetHeroDataItem(heroID);
    if (!view || !view->isHaveHero || view->risingStarMode != RisingStarMode::CanRisingStar) return false;
    if (!KnapsackCtl::Instance().ChangeItemNum(view->itemId, -int64_t(view->risingStarRequireFragmentNum))) return false;
    HeroRisingStar(heroID);
    return true;
}

bool PlayerHeroDataCtl::BreakThroughByWaiting(int heroID) {
    auto view = GetHeroDataItem(heroID);
    // Only an owned hero whose level has outrun its breakthroughs may pass. At level 10 with none
    // made, success raises the count to 1; 1 < 1 is then false, so a second call stops here until
    // level 20.
    if (!view || !view->isHaveHero || view->heroLevelUpMode != HeroLevelUpMode::NoBreakThrough) return false;
    if (GetBreakThrouchTimeSurplusTime(heroID) >= 0) return false;
    Log::Info("时间突破");
    BreakThrouch(heroID);
    return true;
}
