/*
 * Loads the star steps, then indexes them by star, not by ID.
 */
#include "config/hero/HeroStarTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void HeroStarTools::Init() {
    rows_ = TableLoader::LoadList<HeroStarItem>(Constances::HeroStar_HeroStarJsonPath);
    index_.Build(rows_, [](const HeroStarItem& r) { return r.star; });
}
