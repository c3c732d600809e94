#pragma once
// The balance game's table ("Json/BalancingPoint"): zone lists and the starting army per zone.
#include <string>
#include <vector>

#include "config/army/IslandUnitData.h"
#include "config/stage/BalanceData.h"
#include "framework/core/SingletonBase.h"

class BalanceDatas : public net::quillfen::SingletonBase<BalanceDatas> {
public:
    // The pointer's zone on the 0-10 scale: green [0,1) and [9,10), yellow [1,4.5) and [5.5,9),
    // red [4.5,5.5] (tested after yellow, so 5.5 is yellow), None elsewhere.
    static PointerType GetPointerType(float balanceValue);

    // The PlotList of the row with that ID (empty when there is none).
    std::vector<std::string> GetBalanceData(int id) const;
    // The first row of that balancing point for the zone of balanceValue, or nothing.
    const BalanceData* GetBalanceData(int blockID, float balanceValue) const;
    // The soldiers granted, in PlotList order; malformed entries and unknown armies are left out.
    std::vector<IslandArmyData> GetInitSolder(int blockID, float balanceValue) const;
    // A uniformly random row of that zone, or nothing (no such zone, or an empty zone).
    const BalanceData* GetRandomBalance(PointerType type) const;

    const std::vector<BalanceData>& balanceDatas() const { return balanceDatas_; }
    // The largest starting army of a balancing point over its zones (units counted, unreadable
    // entries left out); 0 for an unknown point.
    int LargestStartingArmy(int balancingPoint) const;
    const std::vector<const BalanceData*>& RedBalanceList() const { return red_; }
    const std::vector<const BalanceData*>& YellowBalanceList() const { return yellow_; }
    const std::vector<const BalanceData*>& GreenBalanceList() const { return green_; }

    static constexpr float greenArea[4] = {0, 1, 9, 10};
    static constexpr float yellowArea[4] = {1, 4.5f, 5.5f, 9};
    static constexpr float redArea[2] = {4.5f, 5.5f};

private:
    friend class net::quillfen::SingletonBase<BalanceDatas>;
    BalanceDatas() = default;
    void Init() override;

    std::vector<BalanceData> balanceDatas_;
    std::vector<const BalanceData*> red_, yellow_, green_;
};
