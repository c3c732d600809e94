#pragma once
// One cell of an island (template "prefab/Island/IslandItem"): four quarter tiles chosen by the
// neighbour code, the wall colliders that keep units on the ground, and the cell's markers
// (still empty, must be here, allowed / not allowed, correct position) and wave rim.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "island/IslandData.h"
#include "island/IslandGrid.h"
#include "combat/IslandType.h"

namespace engine {
class Renderer;
class Material;
class NavObstacle;
}

class IslandItem : public engine::Component {
public:
    IslandItem() { EnableUpdate(); }
    // ---- references set in the template
    engine::Ref<engine::GameObject> lb, lt, rb, rt;
    engine::Ref<engine::GameObject> Top, Bottom, Left, Right, Center;
    engine::Ref<engine::GameObject> WaveTransform, IslandEmpty, IslandMustToBe, IslandPos, RightPosContainer, IslandCompose;
    std::vector<engine::Ref<engine::NavObstacle>> obstacles;

    // ---- runtime
    engine::Ref<engine::Renderer> lbRender, ltRender, rbRender, rtRender;
    IslandItemData data;
    engine::Ref<engine::GameObject> correctPosObj;
    bool isShowCorrectPosEffect = false;
    std::string islandItemBasePath = "prefab/islandCube/";
    std::map<::IslandPos, bool> isPosUsed;  // true while the place is still free
    // False while the cell's path-finding obstacles are switched off (a held or loose block).
    bool obstaclesOpen = true;

    static constexpr float kTakenCoordinate = -10000.0f;
    static engine::Vec3 TakenPosition() { return {kTakenCoordinate, kTakenCoordinate, kTakenCoordinate}; }

    void Init(const IslandItemData& itemData, bool isAsync);
    void UpdateItem(const IslandItemData& newData);
    void CreateInitIsland(bool isAsync);
    std::array<int, 2> getIndex() const { return {data.i, data.j}; }

    void ChangeToMusetTobe();
    void ChangeToEmpty();
    void HideEmpty();
    void ShowEmpty();
    void ShowAllowIslandPos();
    void ShowNotAllowIslandPos();
    void HideIslandPos();
    void ShowCorrectPos();
    void HideCorrectPos();
    void DestroyCollider();
    engine::Vec3 GetHeroPos() const;
    engine::Vec3 GetCenterPos(bool isAir);
    bool IsCenterFree(bool isAir) const;
    // A free corner place (lt, lb, rt, rb in that order), taken; TakenPosition() when none.
    engine::Vec3 GetOneSoldierPos();
    // The middle of a free left (lt + lb) or right (rt + rb) pair, taken; TakenPosition() when none.
    engine::Vec3 GetTwoSolderPos();
    void ChangeCollider(bool top, bool bottom, bool left, bool right);
    void ChangeCollider(const CellWalls& w) { ChangeCollider(w.top, w.bottom, w.left, w.right); }
    CellWalls walls() const;
    void CreateDropDownEffect(bool top, bool bottom, bool left, bool right);
    void ShowPerfectEffect(bool left, bool top, bool right, bool bottom);
    void ChangeIslandMaterial(IslandType type);
    void OpenDynamicFinder() { SetObstacles(true); }
    void CloseDynamicFinder() { SetObstacles(false); }
    void OpenGround();
    void CloseGround();
    void SetWaveShown(bool shown);

    // The tile template names in the order the tiles are placed: lt, rt, rb, lb.
    std::array<std::string, 4> TileNames(const IslandItemData& d) const { return {d.lt, d.rt, d.rb, d.lb}; }
    std::array<engine::Ref<engine::GameObject>, 4> Anchors() const { return {lt, rt, rb, lb}; }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Update() override;

private:
    void SetObstacles(bool open);
    void PlaceTile(int slot, engine::GameObject* tile, const std::shared_ptr<engine::Material>& material, bool keepTemplateMaterial);
    void CreateItemEffect(const std::string& path, bool left, bool top, bool right, bool bottom);
    static void SetActive(const engine::Ref<engine::GameObject>& o, bool active);
    // Until a look finds the right-place container empty: every cell of every island ticks, and
    // only one that showed the effect can have anything left there.
    bool sweepRightPos_ = true;
};
