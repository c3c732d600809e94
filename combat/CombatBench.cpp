/*
 * Sets up a whole island fight in Start and serves as the CombatStage handed to HeroLoader. The
 * order matters: the fight manager is cleared, the navigation grid is installed, both grounds mark
 * their places walkable on it, and then units are put on the grounds and registered. Unit
 * positions are worked out in world space and made local to a ground by subtracting its centre.
 */
#include "combat/CombatBench.h"

#include <algorithm>
#include <cmath>

#include "combat/FightMgr.h"
#include "combat/HeroLoader.h"
#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "config/hero/HeroDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/Camera.h"
#include "framework/timer/TimerTools.h"
#include "player/PlayerHeroDataCtl.h"

QF_REGISTER_COMPONENT(CombatBench);

using engine::Vec3;

namespace {
constexpr float kCell = 2;  // world units per island cell
// Reads an optional number: a missing entry, zero or a negative value gives the fallback, so an
// entry with an id but no count means one unit.
int At(const std::vector<int>& v, size_t i, int fallback) { return i < v.size() && v[i] > 0 ? v[i] : fallback; }
}  // namespace

void CombatBench::Deserialize(engine::FieldReader& r) {
    r("playerArmy", playerArmy);
    r("monsters", monsters);
    r("bosses", bosses);
    r("heroes", heroes);
    r("playerCells", playerCells);
    r("enemyCells", enemyCells);
    r("enemyOffset", enemyOffset);
    r("cameraDistance", cameraDistance);
    r("cameraPitch", cameraPitch);
}

engine::GameObject& CombatBench::Ground(const char* name, Vec3 centre, int cols, int rows, engine::Color color) {
    auto& go = engine::GameObject::Create(name, &transform());
    go.transform().setPosition(centre);
    auto& top = go.AddComponent<engine::BoxRenderer>();
    // The box is 0.6 high and centred at -0.3, which puts its top at y = 0, the height of the unit
    // places. Four columns give a width of 4 * 2 - 0.2 = 7.8.
    top.size = {cols * kCell - 0.2f, 0.6f, rows * kCell - 0.2f};
    top.center = {0, -0.3f, 0};
    top.material().color = color;
    auto& nav = engine::NavSystem::Of(gameObject().world());
    // The path-finding grid has unit cells: two per island cell each way.
    for (const Vec3& p : Places(centre, cols * 2, rows * 2, kCell / 2)) nav.SetWalkableAt(p, true);
    return go;
}

// Odd and even counts are both centred: four columns at spacing 1 lie at -1.5, -0.5, 0.5 and 1.5.
std::vector<Vec3> CombatBench::Places(Vec3 centre, int cols, int rows, float spacing) const {
    // A grid of places `spacing` apart around `centre`, the rows toward -z (the enemy) first.
    std::vector<Vec3> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out.push_back(centre + Vec3{spacing * (c - 0.5f * (cols - 1)), 0, spacing * (r - 0.5f * (rows - 1))});
    return out;
}

void CombatBench::Start() {
    net::quillfen::TimerTools::Instance();
    FightMgr& mgr = FightMgr::Instance();
    mgr.ClearStage();
    const int pc = At(playerCells, 0, 4), pr = At(playerCells, 1, 3);
    const int ec = At(enemyCells, 0, 3), er = At(enemyCells, 1, 3);
    playerCentre_ = {};
    enemyCentre_ = enemyOffset * kCell;
    // Cell centres on the half units, where the places of the islands lie.
    engine::NavGrid grid(120, 120, 1.0f, {-59.5f, 0, -59.5f});
    // Must come before Ground, which marks walkable places on the world's grid; setting the grid
    // afterwards would lose those marks.
    engine::NavSystem::Of(gameObject().world()).SetGrid(grid);
    playerGround_ = &Ground("PlayerIsland", playerCentre_, pc, pr, engine::Color::RGBA8(96, 178, 92));
    Ground("EnemyIsland", enemyCentre_, ec, er, engine::Color::RGBA8(214, 180, 120));

    // Player units from the back rows forward, enemies from their front.
    auto playerPlaces = Places(playerCentre_, pc * 2, pr * 2, kCell / 2);
    std::reverse(playerPlaces.begin(), playerPlaces.end());
    size_t next = 0;
    for (const auto& entry : playerArmy) {
        // A place is used up even when its unit cannot be created, and units beyond the last place
        // are left out.
        for (int n = 0; n < At(entry, 1, 1) && next < playerPlaces.size(); ++n) {
            auto* u = UnitFactory::CreateSoldier(At(entry, 0, 0), playerGround_ ? &playerGround_->transform() : nullptr,
                                                 playerPlaces[next++] - playerCentre_);
            if (!u) continue;
            u->isInWarZone = true;
            mgr.AddSoldier(*u);
        }
    }
    std::vector<PlayerHeroTransData> lineUp;
    for (int id : heroes)
        if (const HeroDataItem* h = HeroDataTools::Instance().GetHeroDataItem(id))
            lineUp.push_back(PlayerHeroDataCtl::Instance().MakeView(*h, 1, h->InitialStar, true));
    HeroLoader::Instance().LoadBossFightHeroAndSoldier(*this, lineUp);

    const auto enemyPlaces = Places(enemyCentre_, ec * 2, er * 2, kCell / 2);
    next = 0;
    auto* enemyGround = engine::GameObject::Find("EnemyIsland");
    for (const auto* list : {&bosses, &monsters}) {
        for (const auto& entry : *list) {
            // Bosses stand 3.2 units apart and leave the place counter alone: two of them get -1.6
            // and 1.6. Monsters stride through the places by 5 from index 3, so they take 3, 8, 13
            // and so on. An island of 3 by 3 cells has 36 places, and as 5 and 36 share no factor,
            // none comes up twice.
            for (int n = 0; n < At(entry, 1, 1) && next < enemyPlaces.size(); ++n) {
                // Bosses take the middle, their guards stand around.
                const Vec3 p = list == &bosses ? enemyCentre_ + Vec3{kCell * (n - 0.5f * (At(entry, 1, 1) - 1)) * 1.6f, 0, 0}
                                               : enemyPlaces[(next++ * 5 + 3) % enemyPlaces.size()];
                auto* u = UnitFactory::CreateMonster(At(entry, 0, 0), enemyGround ? &enemyGround->transform() : nullptr,
                                                     p - enemyCentre_, IslandType::Enemy);
                if (!u) continue;
                u->isInWarZone = true;
                mgr.AddMonster(*u);
            }
        }
    }

    if (auto* cam = engine::Camera::main()) {
        const Vec3 look = (playerCentre_ + enemyCentre_) * 0.5f;
        const float pitch = cameraPitch * engine::kPi / 180;
        // The horizontal distance is split evenly over x and z, hence the square root of 2. At 44
        // units and 52 degrees the camera sits about 34.7 up and 19.2 along each axis.
        const float flat = cameraDistance * std::cos(pitch) / std::sqrt(2.0f);
        cam->transform().setPosition(look + Vec3{flat, cameraDistance * std::sin(pitch), flat});
        cam->transform().LookAt(look);
    }
}

Vec3 CombatBench::GetCreateSoldierPos() { return {0, 0, 0}; }
engine::Transform* CombatBench::GetCreateSoldierContainer() { return playerGround_ ? &playerGround_->transform() : nullptr; }
engine::Transform* CombatBench::GetPlayerUnitContainer() { return GetCreateSoldierContainer(); }

// Puts at most five heroes in one row at z = 2, centred on x. Three heroes on four columns stand 2
// * 4 / 3 = 2.67 apart, at -2.67, 0 and 2.67; the factor stops at 1.5, so a wider island spreads
// them no further than 3 units.
std::vector<Vec3> CombatBench::GetHeroPoses(int count) {
    std::vector<Vec3> out;
    const int pc = At(playerCells, 0, 4);
    const int n = std::min(count, 5);
    for (int i = 0; i < n; ++i) out.push_back({kCell * (i - 0.5f * (n - 1)) * std::min(1.5f, pc / 3.0f), 0, kCell});
    return out;
}
