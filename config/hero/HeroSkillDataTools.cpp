/*
 * Loads the skills, then indexes them by ID; the index refers to positions in the loaded rows.
 */
#include "config/hero/HeroSkillDataTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void HeroSkillDataTools::Init() {
    rows_ = TableLoader::LoadList<HeroSkillData>(Constances::HeroSkillDataTools_HeroSkillJsonPath);
    index_.Build(rows_, [](const HeroSkillData& r) { return r.ID; });
}
