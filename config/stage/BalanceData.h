#pragma once
// A row of the balance game's table ("Json/BalancingPoint"): the starting army granted when the
// pointer stops in a zone of a balancing point.
#include <cstdint>
#include <string>
#include <vector>

enum class PointerType : int32_t { None = 0, PointerRedArea = 1, PointerYellowArea = 2, PointerGreenArea = 3 };

struct BalanceData {
    int ID = 0;
    std::string Area;  // "1" red, "2" yellow, "3" green
    int BlockId = 0;   // the balancing point (LevelplanItem::BalancingPointID)
    std::vector<std::string> PlotList;  // "armyId:count"

    template <class V>
    void Fields(V& v) { v("ID", ID); v("Area", Area); v("BlockId", BlockId); v("PlotList", PlotList); }
};
