#pragma once
// One cell of the map maker's 10 x 10 board: what the cell belongs to on every layer, and its
// look. A press on the cell starts a paint stroke (the board's drag handler continues it).
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

class MapItem : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr int mapIndex = -1;
    static constexpr int initIslandIndex = -2;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> bgImg;
    int type = 0;  // the older panel's value
    int i = 0, j = 0;
    // Layer key -> the cell belongs to it; keys other than -1 and -2 are block ids.
    std::map<int, bool> modeType{{mapIndex, false}, {initIslandIndex, false}};
    bool isShowAllBlock = false;
    // Told when a press changes the cell: (i, j, key, new value).
    std::function<void(int, int, int, bool)> ijValueChange;
    // Asked for the cell's press instead of the layer flip (the map maker's paint stroke).
    std::function<void(MapItem&)> onPress;
    std::function<void()> onRelease;
    // The block whose cells show as selected (0 = none).
    std::function<int()> selectedBlock;

    struct Look {
        engine::Color color;
        std::string label;
        bool operator==(const Look&) const = default;
    };
    // The colouring rule: the selected block, else the starting island, else the target, else
    // nothing; with show-all every block's cells show their block.
    static Look LookFor(const std::map<int, bool>& modeType, int currentBlockID, bool showAll);
    static engine::Color BlockColor(int blockId, bool selected);

    void Init(int i, int j, int type);
    // The older panel: shows `type`, white for 1.
    void ChangeType(int type);
    // Applies the colouring rule.
    void ChangeType();
    void ChangeType(bool isShowAllBlock);
    void ChangeType(bool isMap, bool isInit, const std::map<int, bool>& blocks);
    // Sets one key (a paint stroke) and recolours; true when the value changed.
    bool SetValue(int key, bool value);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;

private:
    void Show(const Look& look);
};
