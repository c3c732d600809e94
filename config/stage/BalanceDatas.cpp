/*
 * Maps a pointer position to a zone and, with a balancing point, to the row listing the starting
 * army. Init loads the rows and sorts pointers to them into three zone lists, which the random
 * pick uses; the other queries scan the rows directly.
 */
#include "config/stage/BalanceDatas.h"

#include <algorithm>

#include "config/army/IslandUnitParser.h"
#include "config/core/Constances.h"
#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "engine/core/Random.h"
#include "framework/debug/DebugTools.h"

void BalanceDatas::Init() {
    balanceDatas_ = TableLoader::LoadList<BalanceData>(Constances::BalanceDatas_JsonPath);
    // The zone lists store addresses inside balanceDatas_, so that vector must not grow or be
    // reassigned afterwards. A row with another Area joins no list but can still be found by ID.
    for (const auto& row : balanceDatas_) {
        if (row.Area == "1") red_.push_back(&row);
        else if (row.Area == "2") yellow_.push_back(&row);
        else if (row.Area == "3") green_.push_back(&row);
    }
}

// Shared borders go to the first test that accepts them: 1 is yellow because green stops short of
// it, and 4.5 is red because yellow does. Exactly 10 matches nothing and gives None.
PointerType BalanceDatas::GetPointerType(float v) {
    if ((v >= greenArea[0] && v < greenArea[1]) || (v >= greenArea[2] && v < greenArea[3]))
        return PointerType::PointerGreenArea;
    if ((v >= yellowArea[0] && v < yellowArea[1]) || (v >= yellowArea[2] && v < yellowArea[3]))
        return PointerType::PointerYellowArea;
    if (v >= redArea[0] && v <= redArea[1]) return PointerType::PointerRedArea;
    return PointerType::None;
}

std::vector<std::string> BalanceDatas::GetBalanceData(int id) const {
    for (const auto& row : balanceDatas_)
        if (row.ID == id) return row.PlotList;
    net::quillfen::DebugTools::LogError("平衡点数据不存在: " + std::to_string(id));
    return {};
}

const BalanceData* BalanceDatas::GetBalanceData(int blockID, float balanceValue) const {
    // The enum numbers equal the Area digits, so position 2.0 becomes yellow, 2, and matches Area
    // "2".
    const int zone = static_cast<int>(GetPointerType(balanceValue));
    for (const auto& row : balanceDatas_) {
        // A non-numeric Area belongs to no zone.
        if (row.BlockId == blockID && ParseTools::ParseInt(row.Area).value_or(-1) == zone) return &row;
    }
    return nullptr;
}

std::vector<IslandArmyData> BalanceDatas::GetInitSolder(int blockID, float balanceValue) const {
    std::vector<IslandArmyData> soldiers;
    const BalanceData* row = GetBalanceData(blockID, balanceValue);
    if (!row) {
        net::quillfen::DebugTools::LogError("平衡点 " + std::to_string(blockID) + " 没有对应区域的数据");
        return soldiers;
    }
    const std::string where = std::string(Constances::BalanceDatas_JsonPath) + ": 第 " + std::to_string(row->ID) + " 条";
    for (const auto& entry : row->PlotList)
        if (auto army = IslandUnitParser::ParsePlot(entry, where)) soldiers.push_back(std::move(*army));
    return soldiers;
}

const BalanceData* BalanceDatas::GetRandomBalance(PointerType type) const {
    const std::vector<const BalanceData*>* list = nullptr;
    switch (type) {
        case PointerType::PointerRedArea: list = &red_; break;
        case PointerType::PointerYellowArea: list = &yellow_; break;
        case PointerType::PointerGreenArea: list = &green_; break;
        default: return nullptr;
    }
    if (list->empty()) return nullptr;
    // The upper bound passed is size(), one past the last index, so this relies on Range leaving
    // it out.
    return (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
}

int BalanceDatas::LargestStartingArmy(int balancingPoint) const {
    int most = 0;
    for (const auto& row : balanceDatas_) {
        if (row.BlockId != balancingPoint) continue;
        // Units are added up within one row and the rows compared: rows totalling 7 and 12 units
        // give 12, not 19.
        int n = 0;
        for (const auto& entry : row.PlotList) {
            // Takes the parser's messages and is dropped, since only the count matters here.
            std::vector<std::string> ignored;
            if (auto a = IslandUnitParser::ParsePlot(entry, "", &ignored)) n += a->num;
        }
        most = std::max(most, n);
    }
    return most;
}
