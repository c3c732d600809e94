#pragma once
// The shape of the island a stage builds, drawn cell by cell on the result window. The cells are
// the stage's target after cropping, centred on the holder.
#include "config/core/GridTools.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UI3DMesh : public engine::Component {
public:
    static engine::Ref<UI3DMesh> Instance;
    static constexpr const char* kReportBlock = "prefab/UI/MainUI/block";

    engine::Ref<engine::GameObject> ReportBlockContainer;
    float cellSize = 44;

    // Clears the holder and puts one cell per grid value 1 at (i, j) around the grid's middle;
    // returns the number of cells placed. A ragged or empty grid places what it has.
    int CreateReportBlock(const IntGrid& grid);
    void Clear();
    void ShowMe();
    void HideMe();
    int cellCount() const;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
