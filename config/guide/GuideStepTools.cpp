/*
 * Loads the guide steps once, then answers by linear scans in table order. Results point into
 * steps_ or view a step's text, so they last only as long as that storage is unchanged.
 */
#include "config/guide/GuideStepTools.h"

#include <charconv>

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void GuideStepTools::Init() { steps_ = TableLoader::LoadList<GuideStepItem>(Constances::GuideStep_GuideStepsJsonPath); }

std::vector<const GuideStepItem*> GuideStepTools::StepsOf(int guide) const {
    std::vector<const GuideStepItem*> out;
    for (const auto& s : steps_)
        if (s.guide == guide) out.push_back(&s);
    return out;
}

// With the default empty phase, only a step whose phase is empty matches.
const GuideStepItem* GuideStepTools::Find(int guide, std::string_view phase) const {
    for (const auto& s : steps_)
        if (s.guide == guide && s.phase == phase) return &s;
    return nullptr;
}

std::string_view GuideStepTools::EndWord(const GuideStepItem& step) {
    const std::string_view ends = step.ends;
    // Without a colon, find gives npos and substr keeps the whole word.
    return ends.substr(0, ends.find(':'));
}

int GuideStepTools::EndNumber(const GuideStepItem& step) {
    const std::string_view ends = step.ends;
    const size_t colon = ends.find(':');
    if (colon == std::string_view::npos) return 0;
    int n = 0;
    // "chest:12" gives 12; from_chars leaves n at 0 when no number follows or it overflows.
    std::from_chars(ends.data() + colon + 1, ends.data() + ends.size(), n);
    return n;
}
