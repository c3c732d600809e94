#pragma once
// The island materials, built once and shared by every cell: ground and held-block looks in seven
// colours, the allowed / not-allowed marker materials, the correct-position effect, and the glow
// of the player's ground during the merge (one shared material, so every blue cell glows alike).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "framework/core/SingletonBase.h"
#include "combat/IslandType.h"

namespace engine {
class GameObject;
class Transform;
}

enum class IslandMaterialType : int32_t { Corner = 0, Edge = 1, InsideCorner = 2 };
enum class IslandMaterialColor : int32_t { blue = 0, green = 1, grey = 2, orange = 3, purple = 4, red = 5, yellow = 6 };

class IslandMateralTools : public net::quillfen::SingletonBase<IslandMateralTools> {
public:
    std::string normalIslandPath = "prefab/Material/island";
    std::string selIslandPath = "prefab/Material/islandSelect";
    std::string islandPosMaterialPath = "effect/islandPos";
    std::string correctPosPath = "prefab/Island/correctPos";

    using MaterialPtr = std::shared_ptr<engine::Material>;
    MaterialPtr normalIsland, selIsland;
    std::map<IslandMaterialType, MaterialPtr> normalIslands, selIslands;
    std::map<IslandMaterialColor, MaterialPtr> normalOneblockMaterial, selOneblockMaterial;
    MaterialPtr allowMaterial, notAllowMaterial;

    // The shared material an island type is drawn with; none for types drawn without tiles
    // (Target, DragIsland, TouchPosIsland).
    MaterialPtr GetIslandMaterial(IslandType type, bool isSel = false) const;
    MaterialPtr GetNormalIslandMaterials(IslandMaterialType type) const;
    MaterialPtr GetSelIslandMaterials(IslandMaterialType type) const;
    MaterialPtr GetIslandAllowMaterial() const { return allowMaterial; }
    MaterialPtr GetIslandNotAllowMaterial() const { return notAllowMaterial; }
    // A new correct-position effect under `parent`, or nullptr when its template is missing.
    engine::GameObject* GetCorrectPosObject(engine::Transform* parent = nullptr) const;
    void ChangePlayerIslandEmission(engine::Color color);

    // The colour each look is tinted with (the flat-colour stand-in for the colour textures).
    static engine::Color ColorOf(IslandMaterialColor c, bool selected);

private:
    friend class net::quillfen::SingletonBase<IslandMateralTools>;
    IslandMateralTools() = default;
    void Init() override;
    MaterialPtr LoadBase(const std::string& path, engine::Color fallback) const;
};
