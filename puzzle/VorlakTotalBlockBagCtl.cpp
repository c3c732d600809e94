#include "puzzle/VorlakTotalBlockBagCtl.h"

#include <limits>

#include "config/puzzle/VorlakBagTools.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataTools.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void VorlakTotalBlockBagCtl::Init() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<std::vector<BlockBagItem>>(kSaveName);
    bool changed = !loaded;
    if (loaded) blockBagItems = std::move(*loaded);
    // Rows added to the table after the save was made join the collection in table order.
    for (const BagItem& row : VorlakBagTools::Instance().GetAllBagItes()) {
        if (Find(row.UUID)) continue;
        blockBagItems.push_back({row.UUID, row.baseID, row.unlcok <= 0, 0});
        changed = true;
    }
    if (changed) Save();
    // Rewards naming ids outside the catalog are block-bag entries.
    KnapsackCtl::Instance().SetBlockBagHandler([](int id, int64_t num) { return Instance().ChangeBlockNum(id, num); });
}

void VorlakTotalBlockBagCtl::Save() { PlayerDataTools::Instance().SavePlayerData(blockBagItems, kSaveName); }

BlockBagItem* VorlakTotalBlockBagCtl::Find(int id) {
    for (auto& e : blockBagItems)
        if (e.id == id) return &e;
    return nullptr;
}

const BlockBagItem* VorlakTotalBlockBagCtl::GetBlockBagItem(int id) const {
    for (const auto& e : blockBagItems)
        if (e.id == id) return &e;
    return nullptr;
}

int VorlakTotalBlockBagCtl::GetBlockNum(int id) const {
    const BlockBagItem* e = GetBlockBagItem(id);
    return e ? e->num : -1;
}

bool VorlakTotalBlockBagCtl::ChangeBlockNum(int id, int64_t num) {
    BlockBagItem* e = Find(id);
    if (!e) {
        engine::Log::Error("方块背包没有这个方块: " + std::to_string(id));
        return false;
    }
    int64_t next = static_cast<int64_t>(e->num) + num;
    if (next < 0 || next > std::numeric_limits<int>::max()) {
        engine::Log::Error("方块数量超出范围: " + std::to_string(id));
        return false;
    }
    e->num = static_cast<int>(next);
    Save();
    EventCenter::Instance().EventTrigger(EventKey::BlockBageBlockNumChanged);
    return true;
}

void VorlakTotalBlockBagCtl::UnLockBlockItem(int id) {
    BlockBagItem* e = Find(id);
    if (!e) return;
    e->isUnlock = true;
    Save();
    EventCenter::Instance().EventTrigger(EventKey::UnlockBlockBagItem);
}

void VorlakTotalBlockBagCtl::CheckBlockUnlock(int passStageID) {
    // Walk a copy of the ids: an unlock publishes, and a listener may read the list.
    std::vector<int> ids;
    for (const auto& e : blockBagItems) ids.push_back(e.id);
    for (int id : ids) {
        const BagItem* row = VorlakBagTools::Instance().GetBagItemByID(id);
        if (!row) continue;  // a row the table dropped: the entry stays as it is
        if (passStageID >= row->unlcok) UnLockBlockItem(id);
    }
}
