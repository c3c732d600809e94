/*
 * Keeps the inventory as a flat list searched by id, and makes each change in the same order:
 * check everything, alter the list, save, then raise events, so a refused change leaves no trace
 * and listeners read counts that are already stored. ChangeItemNum is the path for single changes,
 * and the gold, diamond and tool methods wrap it. Exchange does its own checks because its two
 * sides must succeed or fail together.
 */
#include "player/KnapsackCtl.h"

#include <algorithm>
#include <climits>
#include <set>

#include "config/items/GameItemTools.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "player/PlayerDataTools.h"
#include "framework/events/EventCenter.h"

using engine::Log;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void KnapsackCtl::LoadUserknapsack() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<std::vector<KnapsackItem>>(KnapsackName);
    if (!loaded) {
        knapsackItems.clear();
        SaveUserknapsack();
        return;
    }
    // A damaged file may hold empty entries, negative counts or an id twice; lookups take the
    // first entry of an id, so later ones are dropped rather than added up.
    knapsackItems.clear();
    // Repairs made in this loop stay in memory until the next save. The duplicate test comes
    // before the sign test, so entries of -4 and then 9 for one id end as 0, not 9.
    std::set<int> seen;
    for (auto& item : *loaded) {
        if (item.id == 0) {
            Log::Error("背包存档中有空的条目, 已忽略");
            continue;
        }
        if (!seen.insert(item.id).second) {
            Log::Error("背包存档中物品 " + std::to_string(item.id) + " 重复, 只保留第一条");
            continue;
        }
        if (item.num < 0) {
            Log::Error("背包存档中物品 " + std::to_string(item.id) + " 的数量为负, 已按 0 计");
            item.num = 0;
        }
        knapsackItems.push_back(std::move(item));
    }
}

void KnapsackCtl::SaveUserknapsack() { PlayerDataTools::Instance().SavePlayerData(knapsackItems, KnapsackName); }

// The pointer leads into the vector, so a push_back may invalidate it; use it before adding an
// entry.
KnapsackItem* KnapsackCtl::Find(int itemID) {
    auto it = std::find_if(knapsackItems.begin(), knapsackItems.end(), [&](const KnapsackItem& i) { return i.id == itemID; });
    return it == knapsackItems.end() ? nullptr : &*it;
}

const KnapsackItem* KnapsackCtl::Find(int itemID) const { return const_cast<KnapsackCtl*>(this)->Find(itemID); }

int64_t KnapsackCtl::GetItemNum(int itemID) const {
    const auto* item = Find(itemID);
    return item ? item->num : 0;
}

bool KnapsackCtl::ChangeItemNum(int itemID, int64_t changeNum) {
    const GameItem* gameItem = GameItemTools::Instance().GetGameItemByID(itemID);
    if (!gameItem) {
        // The handler is tested first because calling an empty std::function throws. A change it
        // accepts is neither saved nor announced here.
        if (blockBag_ && blockBag_(itemID, changeNum)) return true;
        Log::Error("物品 " + std::to_string(itemID) + " 既不在物品表中也不在方块背包中, 数量未改变");
        return false;
    }
    KnapsackItem* item = Find(itemID);
    if (!item) {
        if (changeNum <= 0) return false;
        knapsackItems.push_back({itemID, gameItem->name, changeNum, gameItem->desc});
        SaveUserknapsack();
        EventCenter::Instance().EventTrigger(EventKey::GoldOrDiamondChange);
        EventCenter::Instance().EventTrigger(EventKey::PackageItemChange);
        return true;
    }
    int64_t sum;
    // Holding 5, a change of -7 gives -2 and is refused with the 5 intact. A change of 0 on a held
    // item passes, and is saved and announced.
    if (__builtin_add_overflow(item->num, changeNum, &sum) || sum < 0) return false;
    item->num = sum;
    SaveUserknapsack();
    EventCenter::Instance().EventTrigger(EventKey::GoldOrDiamondChange);
    EventCenter::Instance().EventTrigger(EventKey::PackageItemChange);
    if (changeNum > 0) EventCenter::Instance().EventTrigger(EventKey::CheckAutoCompose);
    return true;
}

bool KnapsackCtl::Exchange(int payID, int64_t pay, int getID, int64_t get) {
    const auto& catalog = GameItemTools::Instance();
    const GameItem* gainItem = catalog.GetGameItemByID(getID);
    // Equal ids are refused because both sides would then work on the same entry, and the sum
    // computed below would overwrite the payment.
    if (pay <= 0 || get <= 0 || payID == getID || !catalog.GetGameItemByID(payID) || !gainItem) return false;
    KnapsackItem* paid = Find(payID);
    if (!paid || paid->num < pay) return false;
    const KnapsackItem* had = Find(getID);
    int64_t sum = 0;
    // The gain is tested before the payment is taken, so nothing has to be undone on overflow.
    if (__builtin_add_overflow(had ? had->num : 0, get, &sum)) return false;
    // Must come before the push_back below, which may move the entries and leave paid dangling.
    // Paying 100 of 250 for 3 more of an item held 4 times leaves 150 and 7.
    paid->num -= pay;
    if (KnapsackItem* gained = Find(getID)) gained->num = sum;
    else knapsackItems.push_back({getID, gainItem->name, get, gainItem->desc});
    SaveUserknapsack();
    auto& bus = EventCenter::Instance();
    bus.EventTrigger(EventKey::GoldOrDiamondChange);
    bus.EventTrigger(EventKey::PackageItemChange);
    bus.EventTrigger(EventKey::CheckAutoCompose);
    return true;
}

bool KnapsackCtl::ChangeGold(int64_t num) {
    if (!ChangeItemNum(GoldID, num)) return false;
    EventCenter::Instance().EventTrigger(EventKey::GoldOrDiamondChange);
    return true;
}

bool KnapsackCtl::ChangeDiamond(int64_t num) {
    if (!ChangeItemNum(DiamondID, num)) return false;
    EventCenter::Instance().EventTrigger(EventKey::GoldOrDiamondChange);
    return true;
}

// The result is dropped and the event is raised even after a refused change, so listeners should
// read the count again rather than assume it moved.
void KnapsackCtl::ChangeToolBlockNum(int num) {
    ChangeItemNum(ToolBlockID, num);
    EventCenter::Instance().EventTrigger(EventKey::ReflashStageToolsNum);
}

void KnapsackCtl::ChangeReflashBlockNum(int num) {
    ChangeItemNum(ReflashBlockID, num);
    EventCenter::Instance().EventTrigger(EventKey::ReflashStageToolsNum);
}

// Counts are 64-bit; a plain cast to a 32-bit int would turn 3000000000 into -1294967296.
int KnapsackCtl::GetToolBlockNum() const { return engine::SaturateToInt(GetItemNum(ToolBlockID)); }
int KnapsackCtl::GetReflashBlockNum() const { return engine::SaturateToInt(GetItemNum(ReflashBlockID)); }
