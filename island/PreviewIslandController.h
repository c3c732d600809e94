#pragma once
// The level editor's preview island: rebuilt from a grid on demand and edited cell by cell.
#include <memory>

#include "config/core/GridTools.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "island/IslandData.h"

class PreviewIslandController : public engine::Component {
public:
    static engine::Ref<PreviewIslandController> Instance;

    std::shared_ptr<IslandData> islandData;

    // Replaces the preview with an editor island built from `data` under this object.
    void LoadMap(const IntGrid& data);
    // Changes one cell; an empty 10 x 10 preview is made first when there is none.
    void ChangeIslandItem(int i, int j, int value);

protected:
    void Awake() override;
    void OnDestroy() override;
};
