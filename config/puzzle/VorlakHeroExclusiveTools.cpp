/*
 * Loads the exclusive items, then builds two indexes over the same list: one by own id, one by
 * part id.
 */
#include "config/puzzle/VorlakHeroExclusiveTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void VorlakHeroExclusiveTools::Init() {
    exclusiveItems_ = TableLoader::LoadList<VorlakHeroExclusiveItem>(Constances::VorlakHeroExclusiveTools_JsonPath);
    byId_.Build(exclusiveItems_, [](const VorlakHeroExclusiveItem& e) { return e.id; });
    byPart_.Build(exclusiveItems_, [](const VorlakHeroExclusiveItem& e) { return e.itemId; });
}

