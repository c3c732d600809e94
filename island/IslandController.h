#pragma once
// An island in the scene: owns its grid (shared with the stage's IslandData record), its cell
// objects and the container of the units standing on it, and mirrors every grid rule
// (IslandGrid) into the cells: tiles, walls, markers, effects, looks and collider layers.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/army/IslandUnitData.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "island/IslandData.h"
#include "island/IslandGrid.h"
#include "combat/IslandType.h"

namespace engine {
class NavGrid;
}
class IslandItem;
class SolderControllerBase;
struct PlayerHeroTransData;

class IslandController : public engine::Component {
public:
    std::string islandItemPath = "prefab/Island/IslandItem";
    std::shared_ptr<IntGrid> islandData;
    int isize = 0, jsize = 0;
    std::vector<engine::Ref<IslandItem>> islandItems;
    // The same cells by grid position, for look-ups that must not walk every cell.
    std::unordered_map<int64_t, engine::Ref<IslandItem>> itemAt_;
    std::vector<engine::Vec3> heroPoss;
    engine::Ref<engine::GameObject> soldierContainer;
    // The units on this island (components that implement IslandUnit).
    std::vector<engine::Ref<engine::Component>> soldiers;
    IslandType islandType = IslandType::Player;
    float InitLsLandPositionYSecond = 0;
    bool isShowRight = false;
    std::vector<int> timePids;
    engine::DateTime startShowEffectTime;
    float showRightEffectTime = 0;

    // ---- properties
    int ID() const { return id_; }
    void SetID(int v) { id_ = v; }
    bool IsInWarZone() const { return isInWarZone_; }
    void SetIsInWarZone(bool v);
    void SetIslandScale(float v);
    void SetIsShowWave(bool shown);
    engine::Vec3 IslandCenter() const;
    int IslandSize() const { return static_cast<int>(LiveItems().size()); }

    // ---- building
    void InitIsland(std::shared_ptr<IntGrid> grid, IslandType type, int id, bool isAsync);
    void InitSolderContainer();
    IslandItemData GetRangeValue(int i, int j) const;
    void CreateNewItem(IslandItemData itemData, IslandType type, bool isAsync);
    void ChangeIslandItem(int i, int j, int type);
    void AddIslands(const IntGrid& data, int i, int j, int ni, int nj);
    void AddIslands(const IntGrid& data);
    void ClearIsland();

    // ---- markers
    void ShowGuide(const IntGrid& data);
    void HideGuide(const IntGrid& data);
    void ShowAllowTouchIslandPos(int i, int j);
    void ShowNotAllowTouchIslandPos(int i, int j);
    void HideTouchIslandPos(int i, int j);
    void HideAllTouchIslandPos();
    int IsIslandHaveBlock(int i, int j) const;
    void ShowRightEffect(const IntGrid& data);
    void HideRightEffect();
    void SetEmptyInitIsland(const IntGrid& data);
    void HideEmptys(const IntGrid& data, int i, int j, int ni, int nj);
    void ReflashEmpty(const IntGrid& data);

    // ---- walls, ground and path-finding
    void ReflashCollider();
    void ReflashCollider(const IntGrid& data, int ir, int jr);
    void ReflashBossFightCollider(const IntGrid& finalData, int jt);
    void ChangeIslandType(bool isGround);
    void CloseDynamicFinder();
    void OpenDynamicFinder();
    void CloseGroune();
    void OpenGround();
    // Marks the ground of every cell whose obstacles are open as walkable in `grid`.
    void MarkWalkable(engine::NavGrid& grid) const;

    // ---- effects and looks
    void CreateDropDownEffect();
    void ShowPerfectEffect();
    void ChangeIslandBelong(IslandType type);
    void ChangeIslandMaterial(IslandType type);
    void ResetSoldierPos();

    // ---- units (IslandControllerUnits.cpp)
    // The block's guards, from its block record: each is announced ("StartLoadASolder") before
    // it is requested and reported ("EndLoadASolder") when it stands on the island.
    void LoadIslandSoldier();
    // Units of the player's army, placed hidden until the parachute opens.
    void LoadIslandSoldier(const std::vector<IslandArmyData>& army, bool hidden = true);
    // A hero on one of the island's cells; nullptr when the hero's figure is missing.
    SolderControllerBase* LoadHero(const PlayerHeroTransData& hero, bool isGuide = false);
    // The guards leave the fight and the island; their spots are kept for the soldiers they turn
    // into (AnnexIslandSoldier, after the conversion delay).
    void changeSoldierBelong();
    void AnnexIslandSoldier();
    // The units standing here, as the fight sees them (gone ones left out).
    std::vector<SolderControllerBase*> Units() const;
    // Block record whose guards stand here (0: none).
    int guardBlockId = -1;
    std::map<int, std::vector<engine::Vec3>> guardSpots;

    // ---- places
    engine::Vec3 GetHeroPos();
    const IntGrid& GetIslandData() const;
    float GetZMin() const;
    engine::Vec3 GetRandomIslandItemPos() const;
    // A free ground place at a random cell's centre, taken; when every centre is taken, a random
    // cell's centre with a small offset (and a log line) instead of searching for ever.
    engine::Vec3 TakeRandomCellCenter();

    // The first cell object at (i, j), or nullptr.
    IslandItem* GetItem(int i, int j) const;
    static int64_t CellKey(int i, int j) { return (int64_t(i) << 32) ^ int64_t(uint32_t(j)); }
    std::vector<IslandItem*> LiveItems() const;

    static bool LoadsTiles(IslandType type);

private:
    void AddItem(engine::GameObject& cell, const IslandItemData& itemData, IslandType type, bool isAsync);

    int id_ = 0;
    bool isInWarZone_ = false;
};
