/*
 * Keeps a small set of block slots in memory and in the player's save. Init rebuilds the slots
 * from the save, FlashBlock deals new shapes into them and UseBlock marks one as taken. FlashBlock
 * and UseBlock write the result back through Save, Init only when it had to correct something.
 * Find hands out pointers into vorlakBlockBagItems, which hold only until that vector is replaced.
 */
#include "puzzle/VorlakBlockBagCtl.h"

#include <algorithm>

#include "config/puzzle/BaseBlockDataTools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/PlayerDataTools.h"

void VorlakBlockBagCtl::Init() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<std::vector<VorlakBlockBagItem>>(kSaveName);
    // A missing save counts as needing repair, so the default slots are written at once.
    bool repaired = !loaded;
    if (loaded) vorlakBlockBagItems = std::move(*loaded);
    // Exactly the slots 0..2, whatever the file held.
    std::vector<VorlakBlockBagItem> slots;
    for (int k = 0; k < kSlotCount; ++k) {
        auto it = std::find_if(vorlakBlockBagItems.begin(), vorlakBlockBagItems.end(), [k](const auto& s) { return s.id == k; });
        if (it == vorlakBlockBagItems.end()) {
            slots.push_back({k, std::nullopt, 0, true});
            repaired = true;
            continue;
        }
        VorlakBlockBagItem slot = *it;
        // The picture lists are built when the table loads and are not saved: take the shape from
        // the table again, keeping the saved copy only for a shape the table no longer has.
        if (slot.itemData)
            if (const auto* shape = BaseBlockDataTools::Instance().GetBaseBlockDataItem(slot.itemData->id)) slot.itemData = *shape;
        slots.push_back(std::move(slot));
    }
    // Catches surplus records: saved ids 0, 1, 2, 2 fill every slot, but four records against
    // three slots still force a rewrite.
    repaired = repaired || slots.size() != vorlakBlockBagItems.size();
    vorlakBlockBagItems = std::move(slots);
    if (repaired) Save();
}

void VorlakBlockBagCtl::Save() { PlayerDataTools::Instance().SavePlayerData(vorlakBlockBagItems, kSaveName); }

VorlakBlockBagItem* VorlakBlockBagCtl::Find(int id) {
    for (auto& s : vorlakBlockBagItems)
        if (s.id == id) return &s;
    return nullptr;
}

bool VorlakBlockBagCtl::IsBlockUsed(int bagID) const {
    for (const auto& s : vorlakBlockBagItems)
        if (s.id == bagID) return s.isUsed;
    return true;
}

void VorlakBlockBagCtl::UseBlock(int id) {
    VorlakBlockBagItem* s = Find(id);
    if (!s) {
        engine::Log::Error("方块背包没有这个格子: " + std::to_string(id));
        return;
    }
    s->isUsed = true;
    Save();
}

bool VorlakBlockBagCtl::IsHaveUnUseBlock() const {
    return std::any_of(vorlakBlockBagItems.begin(), vorlakBlockBagItems.end(), [](const auto& s) { return !s.isUsed; });
}

void VorlakBlockBagCtl::FlashBlock(int exBlockID) {
    const auto& shapes = BaseBlockDataTools::Instance();
    const BaseBlockDataItem* ex = shapes.GetBaseBlockDataItem(exBlockID);
    std::vector<int> groups = shapes.GetAllGroupIds();
    // An exBlockID the table does not know excludes no group.
    if (ex) std::erase(groups, ex->group);
    // Group ids double as shape ids; a group without such a shape cannot fill a slot.
    std::erase_if(groups, [&](int g) {
        const auto* s = shapes.GetBaseBlockDataItem(g);
        return !s || s->id == BaseBlockDataItem::ToolBlockID;
    });
    for (int k = 0; k < kSlotCount; ++k) {
        VorlakBlockBagItem* slot = Find(k);
        if (!slot) continue;
        // When the groups run out, the slot is emptied: with two usable groups, slots 0 and 1 are
        // filled and slot 2 stays empty.
        if (groups.empty()) {
            *slot = {k, std::nullopt, 0, true};
            continue;
        }
        int at = engine::Random::Range(0, static_cast<int>(groups.size()));
        int g = groups[static_cast<size_t>(at)];
        // Removing the drawn group keeps later slots from drawing it again.
        groups.erase(groups.begin() + at);
        // The filter above dropped groups without a shape row, so the result can be dereferenced
        // unchecked. For a shape without pictures the range below becomes 0 to 1 with the end
        // excluded, which gives index 0.
        const BaseBlockDataItem& shape = *shapes.GetBaseBlockDataItem(g);
        *slot = {k, shape, engine::Random::Range(0, std::max<int>(1, static_cast<int>(shape.picPaths.size()))), false};
    }
    Save();
}
