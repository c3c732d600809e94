#pragma once
// A small battlefield for combat tests: a walkable ground, the timer and the fight manager, and
// units made in code with exact numbers (no templates), stepped with fixed frames.
#include <string>

#include <gtest/gtest.h>

#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/SoldierFSM.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/BillboardRenderer.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/TimerTools.h"
#include "tests/support/TestWorld.h"

// Tests name only the numbers that matter to them: {.attack = 40, .attackSpeed = 0.5f}.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qftest {

struct UnitStats {
    float hp = 100, attack = 10, defence = 0, attackSpeed = 1, attackDistance = 2, moveSpeed = 4;
    std::string bullet;
};

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        net::quillfen::EventCenter::Instance().ClearEvent();
        net::quillfen::TimerTools::Instance();
        FightMgr::Instance();
        engine::NavGrid grid(60, 60, 1.0f, {-30, 0, -30});
        grid.SetAllWalkable(true);
        engine::NavSystem::Of(tw.world).SetGrid(grid);
    }

    // A unit at `pos`; registered on its side unless `registered` is false. Idle fidgets are
    // pushed far out so they never get in the way of what a test watches.
    template <class Controller = SolderControllerBase>
    Controller& Unit(bool soldier, engine::Vec3 pos, UnitStats s = {}, bool registered = true) {
        engine::GameObject& go = engine::GameObject::Create("unit");
        go.transform().setPosition(pos);
        go.AddComponent<engine::HealthBar>();
        go.AddComponent<engine::NavAgent>();
        auto& fsm = go.AddComponent<SoldierFSM>();
        fsm.defaultFSMStateID = net::quillfen::FSMStateID::Stand;
        auto& u = go.AddComponent<Controller>();
        u.maxHp = s.hp;
        u.hp = s.hp;
        u.AttackValue = s.attack;
        u.DefenseValue = s.defence;
        u.AttackSpeed = s.attackSpeed;
        u.AttackDistance = s.attackDistance;
        u.MoveSpeed = s.moveSpeed;
        u.BulletName = s.bullet;
        u.idleTime = 1000;
        u.idleRange = 0;
        u.isInWarZone = true;
        if (registered) {
            if (soldier) FightMgr::Instance().AddSoldier(u);
            else FightMgr::Instance().AddMonster(u);
        }
        return u;
    }

    void TearDown() override { net::quillfen::EventCenter::Instance().ClearEvent(); }

    static net::quillfen::FSMStateID State(const SolderControllerBase& u) {
        auto* fsm = u.soldierFSM.get();
        return fsm && fsm->currentFSMState() ? fsm->currentFSMState()->stateID : net::quillfen::FSMStateID::None;
    }

    void Step(int frames = 1) { tw.Step(frames); }
    void StepSeconds(double s) { tw.StepSeconds(s); }

    TestWorld tw;
};

}  // namespace qftest
