#pragma once
// The registry of the units fighting on either side of island mode: hands out the per-stage unit
// numbers every combat event carries and answers the machines' "which enemy is nearest". It owns
// no unit (islands do), so it keeps weak references and skips units that are gone.
//
// Every ClearStage opens a new stage session. A unit remembers the session it was registered in,
// so work it scheduled in an earlier stage (a death event due 1.5 s later) can tell it is stale.
#include <vector>

#include "combat/SoldierType.h"
#include "combat/UnitSpacing.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/BehaviourSingletonBase.h"

class SolderControllerBase;

class FightMgr : public net::quillfen::BehaviourSingletonBase<FightMgr> {
public:
    FightMgr();

    using UnitList = std::vector<engine::Ref<SolderControllerBase>>;

    int controllerID = 0;
    UnitList fightSoldiers;
    UnitList fightMonsters;

    void AddSoldier(SolderControllerBase& unit);
    void AddMonster(SolderControllerBase& unit);
    void AddSoldiers(const std::vector<SolderControllerBase*>& units);
    void AddMonsters(const std::vector<SolderControllerBase*>& units);
    SolderControllerBase* GetSoldier(int uid) const;
    SolderControllerBase* GetMonster(int uid) const;
    void RemoveSoldier(int uid);
    void RemoveMonster(int uid);
    void RemoveSoldiers(const std::vector<SolderControllerBase*>& units);
    void RemoveMonsters(const std::vector<int>& uids);

    // Empties both lists and restarts the numbers at 1 in a new stage session.
    void ClearStage();
    // Destroys every registered unit's scene object and empties both lists; numbers go on.
    void DestroyObjs();

    // The nearest living, attackable unit of the monster list (isMonster) or the soldier list,
    // no farther than maxDistance; ties go to the unit registered first.
    SolderControllerBase* FindTarget(bool isMonster, engine::Vec3 sourcePos, float maxDistance,
                                     FindTargetType type = FindTargetType::Nearest) const;

    // The session of the current stage; a unit registered in it carries the same number.
    int stageSession() const { return stageSession_; }

    // Live units of a side, in registration order.
    std::vector<SolderControllerBase*> LiveSoldiers() const { return Live(fightSoldiers); }
    std::vector<SolderControllerBase*> LiveMonsters() const { return Live(fightMonsters); }

    // Pushes overlapping fighters apart after they moved (LateUpdate).
    UnitSpacing spacing;

protected:
    void LateUpdate() override;

private:
    void Register(SolderControllerBase& unit, bool soldier);
    static std::vector<SolderControllerBase*> Live(const UnitList& list);
    int stageSession_ = 1;
    std::vector<SolderControllerBase*> spaced_;  // both sides' live units, refilled each frame
};
