#pragma once
// Blocks the grid cells under its footprint while it is active and enabled; agents re-plan round
// it. Follows its object when it moves and its settings when they change. Template settings: "center" [x, y, z], "size" [x, y, z].
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class NavObstacle : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    // The cells it covers on `grid` now.
    std::vector<GridCell> Footprint(const NavGrid& grid) const;
    void Deserialize(FieldReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    std::vector<GridCell> applied_;  // cells blocked on the grid for this obstacle
    Vec3 appliedPosition_{};
    Quat appliedRotation_{};
    Vec3 appliedScale_{};
    Vec3 appliedCenter_{};
    Vec3 appliedSize_{};
    bool applied = false;
};

}  // namespace engine
