// Units made from the shipped tables and templates: every campaign unit loads cleanly and plays
// its clips, sides colour the figures, and the boss-fight line-up with its squads and recruits
// lands where the stage says.
#include <set>

#include "combat/CombatStage.h"
#include "combat/HeroLoader.h"
#include "combat/SoldierFactory.h"
#include "combat/SolderMaterialTools.h"
#include "combat/UnitFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/army/MonsterDatas.h"
#include "config/hero/HeroDataTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Renderer.h"
#include "framework/ui/SettingCtl.h"
#include "player/PlayerHeroTransData.h"
#include "tests/combat/CombatFixture.h"

namespace {

using engine::Vec3;

// Units are made through the real factories from the shipped tables, while this stage takes the
// place of the scene: it offers fixed positions and keeps pointers, without ownership, to the
// units handed to it. A line-up goes from hero data through the loader to the stage and comes out
// registered as soldiers in the war zone. Captured logs turn a broken table row or template into a
// failure even when a unit still appears.
class FakeStage : public engine::Component, public CombatStage {
public:
    Vec3 GetCreateSoldierPos() override { return {1, 0, 2}; }
    engine::Transform* GetCreateSoldierContainer() override { return &transform(); }
    void CreateSoldier(SolderControllerBase& u) override { recruits.push_back(&u); }
    std::vector<Vec3> GetHeroPoses(int count) override {
        std::vector<Vec3> out;
        // Gives fewer places than asked for when the count exceeds the limit, so a test can leave
        // a hero without one. Heroes stand 6 apart along x.
        for (int i = 0; i < std::min(count, places); ++i) out.push_back({6.0f * i, 0, 0});
        return out;
    }
    engine::Transform* GetPlayerUnitContainer() override { return &transform(); }
    void AddPlayerUnit(SolderControllerBase& u) override { placed.push_back(&u); }
    int places = 5;
    std::vector<SolderControllerBase*> recruits, placed;
};

PlayerHeroTransData Hero(int id, int army, int armyNum) {
    const HeroDataItem* h = HeroDataTools::Instance().GetHeroDataItem(id);
    PlayerHeroTransData v;
    v.id = id;
    // An ID missing from the table gives a null row; the fallbacks keep this helper from reading
    // it.
    v.HP = h ? h->HP : 100;
    v.AttackValue = 50;
    v.PrefabName = h ? h->PrefabName : 0;
    v.army = army;
    v.armyNum = armyNum;
    return v;
}

class UnitTemplatesTest : public qftest::CombatTest {};

TEST_F(UnitTemplatesTest, EveryCampaignUnitLoadsCleanlyAndPlaysItsClips) {
    // Opened before the first unit is made, so errors while loading count as well as those while
    // playing.
    engine::LogCapture log;
    auto& parent = engine::GameObject::Create("island");
    std::vector<SolderControllerBase*> units;
    for (const auto& a : ArmyDatas::Instance().GetAllSoldier())
        units.push_back(UnitFactory::CreateSoldier(a.ID, &parent.transform(), {}));
    for (const auto& m : MonsterDatas::Instance().GetAllMonster())
        if (m.ID < 3000) units.push_back(UnitFactory::CreateMonster(m.ID, &parent.transform(), {}));
    for (int id = 8010; id <= 8080; id += 10) units.push_back(UnitFactory::CreateHero(Hero(id, 1001, 0), &parent.transform(), {}));
    // Armies; island guards, chapter bosses and every stage's own boss (all but stage 1's); heroes.
    ASSERT_EQ(units.size(), 3u + (8u + 4u + 32u) + 8u);
    for (auto* u : units) {
        ASSERT_NE(u, nullptr);
        // Monsters are added as soldiers too. Targets are sought on the other side, which stays
        // empty, so nobody starts a fight of its own between the calls below.
        FightMgr::Instance().AddSoldier(*u);
        ASSERT_NE(u->healthBar.get(), nullptr) << u->ID;
        ASSERT_NE(u->solderAnimator.get(), nullptr) << u->ID;
        EXPECT_FALSE(u->renderers.empty()) << u->ID;
        EXPECT_GT(u->maxHp, 0) << u->ID;
    }
    // Every presentation call of the machine, then a hit and a death, on every model.
    Step();
    for (auto* u : units) {
        u->Idle();
        u->Run();
        u->Attack();
        u->Skill();
        u->SetHP(u->hp - 1);
    }
    // Frames have to pass after the calls, and again after the deaths, so that errors raised only
    // while clips play are counted too.
    Step(30);
    for (auto* u : units) u->Die();
    Step(30);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.lines().empty() ? "" : log.lines().front().text);
}

TEST_F(UnitTemplatesTest, SidesColourTheFiguresAndSetTheKind) {
    auto& parent = engine::GameObject::Create("island");
    auto* onEnemy = UnitFactory::CreateMonster(2001, &parent.transform(), {});
    // The same monster as above, now with the island kind given; the one made without it takes the
    // enemy colours.
    auto* onResource = UnitFactory::CreateMonster(2001, &parent.transform(), {}, IslandType::Resource);
    auto* soldier = UnitFactory::CreateSoldier(1001, &parent.transform(), {2, 0, 4});
    ASSERT_TRUE(onEnemy && onResource && soldier);
    auto& mats = SolderMaterialTools::Instance();
    EXPECT_EQ(onEnemy->armType, SoldierType::Monster);
    EXPECT_EQ(onResource->armType, SoldierType::Resource);
    EXPECT_EQ(soldier->armType, SoldierType::Soldier);
    // Materials are compared by address, so a figure has to share the very one the tools hand out
    // and not carry a copy.
    EXPECT_EQ(onEnemy->renderers[0]->sharedMaterial(), mats.GetMaterial(4, IslandType::Enemy));
    EXPECT_EQ(onResource->renderers[0]->sharedMaterial(), mats.GetMaterial(4, IslandType::Resource));
    // The rifleman recolours his second listed part (the torso), never the head.
    EXPECT_EQ(soldier->renderers[1]->sharedMaterial(), mats.GetMaterial(1, IslandType::Player));
    EXPECT_NE(soldier->renderers[0]->sharedMaterial(), mats.GetMaterial(1, IslandType::Player));
    EXPECT_EQ(soldier->initPos, (Vec3{2, 0, 4}));
    EXPECT_EQ(mats.GetMaterial(7, IslandType::Player), nullptr);
    EXPECT_EQ(mats.GetMaterial(1, IslandType::Target), nullptr);

    // Starts after the good units, so the count of two is one error for each ID that does not
    // exist.
    engine::LogCapture log;
    EXPECT_EQ(UnitFactory::CreateMonster(424242, &parent.transform(), {}), nullptr);
    EXPECT_EQ(UnitFactory::CreateSoldier(-1, &parent.transform(), {}), nullptr);
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(UnitTemplatesTest, HealthBarsTakeTheScenesColoursBySideAndTheHouseOnesWithoutAScene) {
    auto& parent = engine::GameObject::Create("island");
    auto* before = UnitFactory::CreateMonster(2001, &parent.transform(), {});
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->healthBar->color, SettingCtl::kMonsterValue);
    auto& settings = engine::GameObject::Create("Settings").AddComponent<SettingCtl>();
    // Four different colours, so a value taken for a background or for the other side would not
    // match.
    settings.PlayerArmyHpSliderValueColor = engine::Color::RGBA8(1, 2, 3);
    settings.PlayerArmyHpSliderBGColor = engine::Color::RGBA8(4, 5, 6);
    settings.MonsterSliderValueColor = engine::Color::RGBA8(7, 8, 9);
    settings.MonsterSliderBgColor = engine::Color::RGBA8(10, 11, 12);
    // Made once the settings are filled in. The bars are read without a step in between, so their
    // colours have to be in place when the factory returns.
    auto* monster = UnitFactory::CreateMonster(2001, &parent.transform(), {});
    auto* soldier = UnitFactory::CreateSoldier(1001, &parent.transform(), {});
    auto* hero = UnitFactory::CreateHero(Hero(8010, 1001, 0), &parent.transform(), {});
    ASSERT_TRUE(monster && soldier && hero);
    EXPECT_EQ(monster->healthBar->color, settings.MonsterSliderValueColor);
    EXPECT_EQ(monster->healthBar->backColor, settings.MonsterSliderBgColor);
    for (auto* u : {soldier, hero}) {
        EXPECT_EQ(u->healthBar->color, settings.PlayerArmyHpSliderValueColor) << u->ID;
        EXPECT_EQ(u->healthBar->backColor, settings.PlayerArmyHpSliderBGColor) << u->ID;
    }
}

TEST_F(UnitTemplatesTest, TheLineUpStandsOnTheOfferedPlacesWithSquadsInRowsOfThree) {
    auto& stage = engine::GameObject::Create("stage").AddComponent<FakeStage>();
    stage.places = 2;
    // Squads of 7, 0 and 1: two full rows with one soldier left over, no squad at all, and a
    // soldier who stays home with his hero.
    const std::vector<PlayerHeroTransData> heroes = {Hero(8010, 1001, 7), Hero(8020, 1003, 0), Hero(8030, 1001, 1)};
    const auto placed = HeroLoader::Instance().LoadBossFightHeroAndSoldier(stage, heroes);
    ASSERT_EQ(placed.size(), 1u + 7u + 1u);  // the third hero has no place and stays home
    EXPECT_EQ(placed[0]->armType, SoldierType::Hero);
    const float v = UnitFactory::Volume(1001);
    // Soldier i stands in column i % 3 and row i / 3: x is 2v, 0 or -2v, and z is -v in the first
    // row and one v further back in each next. The seventh, i = 6, opens the third row at (2v, 0,
    // -3v).
    const Vec3 expected[7] = {{2 * v, 0, -v}, {0, 0, -v}, {-2 * v, 0, -v}, {2 * v, 0, -2 * v},
                              {0, 0, -2 * v}, {-2 * v, 0, -2 * v}, {2 * v, 0, -3 * v}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(placed[1 + i]->transform().localPosition(), expected[i]) << i;
        EXPECT_EQ(placed[1 + i]->armType, SoldierType::Soldier);
    }
    EXPECT_EQ(placed[8]->transform().localPosition(), (Vec3{6, 0, 0}));
    for (auto* u : placed) {
        EXPECT_TRUE(u->isInWarZone && u->isSoldier);
        EXPECT_EQ(FightMgr::Instance().GetSoldier(u->uid), u);
    }
    EXPECT_EQ(stage.placed, placed);

    // The call below gives only an ID; the place (1, 0, 2) comes from the stage, so the stage has
    // to be set first.
    SoldierFactory::Instance().SetStage(&stage);
    auto* recruit = SoldierFactory::Instance().CreateSoldier(1002);
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(stage.recruits, std::vector<SolderControllerBase*>{recruit});
    EXPECT_EQ(recruit->transform().localPosition(), (Vec3{1, 0, 2}));
    EXPECT_NE(engine::GameObject::Find("appearEffect(Clone)"), nullptr);
}

}  // namespace
