#pragma once
// A puzzle battle in a test world: a fresh profile owning the given cats, the battle holder of
// the game (controller, scene holder, battle view) with the report and the outcome events counted.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/settings/GameSettingTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Trackable.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerSettingsCtl.h"
#include "puzzle_battle/VorlakFightCtl.h"
#include "puzzle_battle/VorlakFightScene.h"
#include "puzzle_battle/VorlakFightUnitBase.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"

namespace qftest {

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerHeroDataCtl::ResetForTests();
        KnapsackCtl::ResetForTests();
        PlayerDataCtl::ResetForTests();
        PlayerSettingsCtl::ResetForTests();
        auto& bus = net::quillfen::EventCenter::Instance();
        bus.AddListener(net::quillfen::EventKey::StageWin, engine::Action::Bind(&ears, "win", [this] { ++wins; }));
        bus.AddListener(net::quillfen::EventKey::StageLose, engine::Action::Bind(&ears, "lose", [this] { ++losses; }));
        holder = engine::Instantiate("Vorlak/prefab/VorlakBattle");
        ASSERT_NE(holder, nullptr);
        // In the game the stage screen holds the report; here it stands on its own.
        ASSERT_NE(engine::Instantiate("Vorlak/prefab/UI/Stage/Reporter"), nullptr);
        tw.Step();
        ctl = VorlakFightCtl::Instance.get();
        ASSERT_NE(ctl, nullptr);
    }

    void Own(std::initializer_list<int> heroIDs) {
        for (int id : heroIDs) PlayerHeroDataCtl::Instance().AcquireHero(id);
    }

    void StepUntil(const std::function<bool()>& done, int maxFrames = 20000, double dt = 1.0 / 30) {
        for (int i = 0; i < maxFrames && !done(); ++i) tw.Step(1, dt);
        ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
    }

    // Loads the stage's battle; true when it stands.
    bool Load(int stageID = 2) {
        bool done = false, ok = false;
        ctl->InitData(stageID, [&](bool r) { done = true; ok = r; });
        for (int i = 0; i < 60 && !done; ++i) tw.Step();
        return done && ok;
    }

    // Clears the stage and loads it again for another battle.
    bool Reload(int stageID = 2) {
        wins = losses = 0;
        net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::ClearStage);
        tw.Step();
        return Load(stageID);
    }

    // Runs the started battle to its end.
    void RunToEnd() {
        ctl->StartFight();
        StepUntil([this] { return wins + losses > 0; });
    }

    VorlakFightUnitBase& Hero(int i) { return *ctl->heroControllers.at(i); }
    VorlakFightUnitBase& Enemy() { return *ctl->enemyController; }

    // Fixed stats, no skill: the fight's numbers then follow from these alone.
    static void Stats(VorlakFightUnitBase& u, float hp, float attack, float defence) {
        u.maxHp = u.hp = u.RealMaxHp = u.showHp = hp;
        u.AttackValue = u.RealAttackValue = attack;
        u.DefenseValue = u.RealDefenseValue = defence;
        u.isUnlockSkill = false;
        u.isAlwayseSkill = false;
        u.skillData.reset();
    }

    PlayerTestEnv env;
    TestWorld tw;
    engine::Trackable ears;
    int wins = 0, losses = 0;
    engine::GameObject* holder = nullptr;
    VorlakFightCtl* ctl = nullptr;
};

}  // namespace qftest
