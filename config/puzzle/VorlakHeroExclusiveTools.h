/*
 * Offers one list of exclusive items under two keys, each with its own index over the shared
 * vector.
 */
#pragma once
// The heroes' exclusive items ("Json/exclusive").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/puzzle/VorlakHeroExclusiveItem.h"
#include "framework/core/SingletonBase.h"

class VorlakHeroExclusiveTools : public net::quillfen::SingletonBase<VorlakHeroExclusiveTools> {
public:
    const VorlakHeroExclusiveItem* GetVorlakHeroExclusiveItem(int id) const { return byId_.Find(exclusiveItems_, id); }
    // Takes the catalog id of the part, not the exclusive item's own id. Both are plain ints, so a
    // mix-up compiles and searches the wrong key.
    const VorlakHeroExclusiveItem* GetVorlakHeroExclusiveItemByItemID(int itemID) const {
        return byPart_.Find(exclusiveItems_, itemID);
    }
    const std::vector<VorlakHeroExclusiveItem>& exclusiveItems() const { return exclusiveItems_; }

private:
    friend class net::quillfen::SingletonBase<VorlakHeroExclusiveTools>;
    VorlakHeroExclusiveTools() = default;
    void Init() override;

    std::vector<VorlakHeroExclusiveItem> exclusiveItems_;
    RecordIndex<int> byId_, byPart_;
};
