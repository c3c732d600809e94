/*
 * Finds a stage's position in the level plan by a linear search: the id at index 4 is stage 5,
 * titled 第5关.
 */
#include "ui/common/StageLabel.h"

#include "config/stage/StageMgr.h"

namespace StageLabel {

int Number(int stageID) {
    const auto& plan = StageMgr::Instance().GetAllLevelplanItems();
    for (size_t i = 0; i < plan.size(); ++i)
        if (plan[i].id == stageID) return static_cast<int>(i) + 1;
    return 0;
}

std::string Title(int stageID) {
    const int n = Number(stageID);
    return "第" + (n > 0 ? std::to_string(n) : std::string("?")) + "关";
}

}  // namespace StageLabel
