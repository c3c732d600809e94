/*
 * Loads the bag entries once and builds two indexes over them, by UUID and by baseID.
 */
#include "config/puzzle/VorlakBagTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void VorlakBagTools::Init() {
    bagItems_ = TableLoader::LoadList<BagItem>(Constances::BagJsonPath);
    byId_.Build(bagItems_, [](const BagItem& b) { return b.UUID; });
    byShape_.Build(bagItems_, [](const BagItem& b) { return b.baseID; });
}

