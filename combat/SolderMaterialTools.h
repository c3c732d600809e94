#pragma once
// The side colours of the soldier models 001 … 006: blue for the player, red for the enemy, grey
// for resource guards, one material per model and side, shared by every unit of that model.
#include <array>
#include <memory>

#include "framework/core/SingletonBase.h"
#include "combat/IslandType.h"

namespace engine {
class Material;
}

class SolderMaterialTools : public net::quillfen::SingletonBase<SolderMaterialTools> {
public:
    // Model 1…6 and side; nullptr for another model or a side that is not Player, Enemy or Resource.
    std::shared_ptr<engine::Material> GetMaterial(int model, IslandType type) const;
    std::shared_ptr<engine::Material> GetSolder001Material(IslandType t) const { return GetMaterial(1, t); }
    std::shared_ptr<engine::Material> GetSolder002Material(IslandType t) const { return GetMaterial(2, t); }
    std::shared_ptr<engine::Material> GetSolder003Material(IslandType t) const { return GetMaterial(3, t); }
    std::shared_ptr<engine::Material> GetSolder004Material(IslandType t) const { return GetMaterial(4, t); }
    std::shared_ptr<engine::Material> GetSolder005Material(IslandType t) const { return GetMaterial(5, t); }
    std::shared_ptr<engine::Material> GetSolder006Material(IslandType t) const { return GetMaterial(6, t); }

protected:
    void Init() override;

private:
    friend class net::quillfen::SingletonBase<SolderMaterialTools>;
    SolderMaterialTools() = default;
    // [model 0..5][blue, red, grey]
    std::array<std::array<std::shared_ptr<engine::Material>, 3>, 6> materials_{};
};
