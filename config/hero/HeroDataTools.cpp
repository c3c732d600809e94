/*
 * Loads the heroes, then indexes them by id; the index stores positions, so loading comes first.
 */
#include "config/hero/HeroDataTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void HeroDataTools::Init() {
    rows_ = TableLoader::LoadList<HeroDataItem>(Constances::HeroDataTools_HeroJsonPath);
    index_.Build(rows_, [](const HeroDataItem& r) { return r.id; });
}
