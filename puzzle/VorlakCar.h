#pragma once
// The base board: one cell per 1 of its layout on the 9 x 9 frame, built at once or cell by cell
// from asynchronous loads, then centred on its container. Placed blocks become its children.
#include <functional>
#include <string>
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class Transform; }
class VorlakCarItem;

struct VorlakCarData {
    int id = 0;
    IntGrid sourceData;
    std::string baseImg;
};

class VorlakCar : public engine::Component {
public:
    static constexpr const char* kItemTemplate = "Vorlak/prefab/Island/VorlakCarItem";

    int id = 0;
    std::vector<engine::Ref<VorlakCarItem>> vorlakBlockItems;
    engine::Ref<engine::GameObject> carBlockContainer;
    engine::Ref<engine::GameObject> carItemContainer;
    int isize = 9, jsize = 9;

    engine::Vec3 CarCenter() const;
    engine::Vec3 CarImageCenter() const;

    void InitCarData(const VorlakCarData& data);
    // `done` receives the board once every cell has arrived (at once for a layout without cells).
    void InitCarDataAsync(const VorlakCarData& data, std::function<void(VorlakCar&)> done);
    void CenterCar();

    int CellCount() const;
    int UsedCellCount() const;
    void ClearPreview();

private:
    void SetItemPos(engine::GameObject& object, int i, int j, bool isHave);
    void OnCellLoaded(int generation, int i, int j, engine::GameObject* cell);
    engine::Transform* ItemParent();

    int expected_ = 0, loaded_ = 0, generation_ = 0;
    std::function<void(VorlakCar&)> done_;
};
