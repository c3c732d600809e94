/*
 * Turns typed rows into units on a field and hands them to the fight manager, which runs the fight
 * and later destroys them. ParseRow checks the text against the unit tables, InitArmy places the
 * accepted rows at random spots, and OneSpeedSoldier sets up a fixed duel.
 */
#include "editor/FightBench.h"

#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/army/MonsterDatas.h"
#include "config/core/ParseTools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// The checks run in order: numeric id, positive count, known id in the table chosen by `monster`.
// `problem` can be filled although a row comes back: for a known id 12 and count "80" the result
// is {12, 50} with a message about the limit. Only the return value tells whether the row was
// accepted.
std::optional<FightBench::Row> FightBench::ParseRow(const std::string& idText, const std::string& countText, bool monster,
                                                    std::string& problem) {
    const auto id = ParseTools::ParseInt(idText);
    const auto count = ParseTools::ParseInt(countText);
    if (!id) {
        problem = "单位 ID \"" + idText + "\" 不是数字, 该行已跳过";
        return std::nullopt;
    }
    if (!count || *count <= 0) {
        problem = "单位 " + std::to_string(*id) + " 的数量 \"" + countText + "\" 应为正整数, 该行已跳过";
        return std::nullopt;
    }
    const bool known = monster ? MonsterDatas::Instance().GetMonster(*id) != nullptr : ArmyDatas::Instance().GetSoldier(*id) != nullptr;
    if (!known) {
        problem = std::string(monster ? "怪物 " : "兵种 ") + std::to_string(*id) + " 不存在, 该行已跳过";
        return std::nullopt;
    }
    problem.clear();
    if (*count > kMaxPerRow) problem = "单位 " + std::to_string(*id) + " 的数量已限制为 " + std::to_string(kMaxPerRow);
    return Row{*id, std::min(*count, kMaxPerRow)};
}

namespace {
engine::Vec3 RandomPlace(float zOffset) {
    const int x = engine::Random::Range(-5, 5);
    const int z = engine::Random::Range(-5, 5);
    return {static_cast<float>(x), 0, static_cast<float>(z) + zOffset};
}
// `monster` picks both the table and the island side. A unit the factory could not create gives
// null and is never registered, so callers count only non-null results.
SolderControllerBase* Place(int id, bool monster, engine::Transform* field, engine::Vec3 at) {
    SolderControllerBase* unit = monster ? UnitFactory::CreateMonster(id, field, at, IslandType::Enemy)
                                         : UnitFactory::CreateSoldier(id, field, at, IslandType::Player);
    if (!unit) return nullptr;
    unit->isInWarZone = true;
    if (monster) FightMgr::Instance().AddMonster(*unit);
    else FightMgr::Instance().AddSoldier(*unit);
    return unit;
}
}  // namespace

// Does not clear the field first, so repeated calls add up until HideArmy. The offsets keep the
// sides apart: soldiers get z from 0 to 9, monsters from -10 to -1.
int FightBench::InitArmy(const std::vector<Row>& soldiers, const std::vector<Row>& monsters, engine::Transform* field) {
    int placed = 0;
    for (const Row& r : soldiers)
        for (int n = 0; n < r.count; ++n) placed += Place(r.id, false, field, RandomPlace(5)) != nullptr;
    for (const Row& r : monsters)
        for (int n = 0; n < r.count; ++n) placed += Place(r.id, true, field, RandomPlace(-5)) != nullptr;
    return placed;
}

void FightBench::HideArmy() { FightMgr::Instance().DestroyObjs(); }

int FightBench::OneSpeedSoldier(engine::Transform* field) {
    FightMgr::Instance().DestroyObjs();
    const auto& armies = ArmyDatas::Instance().GetAllSoldier();
    const auto& monsters = MonsterDatas::Instance().GetAllMonster();
    if (armies.empty() || monsters.empty()) {
        engine::Log::Info("测试台: 兵种表或怪物表为空");
        return 0;
    }
    int placed = 0;
    if (auto* s = Place(armies.front().ID, false, field, {0, 0, -9})) {
        // Set after creation so that it replaces the speed the unit came with.
        s->MoveSpeed = 1;
        ++placed;
    }
    if (auto* m = Place(monsters.front().ID, true, field, {0, 0, 0})) {
        m->MoveSpeed = 1;
        ++placed;
    }
    return placed;
}
