#pragma once
// The three block-bag slots, saved as "VorlakBlockBag" after every change.
#include <string>
#include <vector>

#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "puzzle/VorlakBlockBagItem.h"

class VorlakBlockBagCtl : public net::quillfen::SingletonBase<VorlakBlockBagCtl>, public engine::Trackable {
public:
    static constexpr const char* kSaveName = "VorlakBlockBag";
    static constexpr int kSlotCount = 3;

    // A slot that does not exist counts as used, so nothing is ever taken from it.
    bool IsBlockUsed(int bagID) const;
    void UseBlock(int id);
    bool IsHaveUnUseBlock() const;
    const std::vector<VorlakBlockBagItem>& GetVorlakBlockBagItems() const { return vorlakBlockBagItems; }
    // Refills the slots with shapes of different groups, none of them the group of `exBlockID`.
    // With fewer groups than slots the rest stay empty and used.
    void FlashBlock(int exBlockID);

private:
    friend class net::quillfen::SingletonBase<VorlakBlockBagCtl>;
    VorlakBlockBagCtl() = default;
    void Init() override;
    void Save();
    VorlakBlockBagItem* Find(int id);

    std::vector<VorlakBlockBagItem> vorlakBlockBagItems;
};
