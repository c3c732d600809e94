/*
 * Keeps one cell's membership of each layer in modeType and turns it into a colour and a label.
 * Changes to the layers end in the parameterless ChangeType, which gets the look from LookFor and
 * hands it to Show. The older panel goes round that rule with ChangeType(int), which paints from
 * type alone. Presses and releases are passed on to the callbacks.
 */
#include "editor/MapItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

QF_REGISTER_COMPONENT(MapItem);

using engine::Color;

namespace {
constexpr Color kEmpty = Color::RGBA8(28, 36, 48);
constexpr Color kMap = Color::RGBA8(236, 226, 196);
constexpr Color kInit = Color::RGBA8(74, 150, 232);
constexpr Color kSelected = Color::RGBA8(214, 58, 50);
}  // namespace

Color MapItem::BlockColor(int blockId, bool selected) {
    if (selected) return kSelected;
    // Muted, distinct tones so neighbouring blocks read apart in the overview.
    static constexpr Color kTones[] = {Color::RGBA8(176, 96, 160), Color::RGBA8(92, 170, 110), Color::RGBA8(222, 150, 64),
                                       Color::RGBA8(120, 110, 200), Color::RGBA8(70, 160, 170), Color::RGBA8(170, 130, 90)};
    const int n = static_cast<int>(std::size(kTones));
    // The second modulo keeps the index within 0 to 5 for negative ids as well: 7 gives 1, and -1
    // gives -1 + 6 = 5.
    return kTones[((blockId % n) + n) % n];
}

MapItem::Look MapItem::LookFor(const std::map<int, bool>& modeType, int currentBlockID, bool showAll) {
    auto on = [&](int key) {
        auto it = modeType.find(key);
        return it != modeType.end() && it->second;
    };
    Look look{kEmpty, ""};
    if (currentBlockID != 0 && on(currentBlockID)) look = {kSelected, std::to_string(currentBlockID)};
    else if (on(initIslandIndex)) look = {kInit, "Init"};
    else if (on(mapIndex)) look = {kMap, "Map"};
    if (showAll) {
        // Keys come in ascending order, so the highest owning block wins: a cell in blocks 3 and 5
        // shows 5 while block 4 is selected.
        for (const auto& [key, value] : modeType)
            if (key != mapIndex && key != initIslandIndex && value && key != currentBlockID) look = {BlockColor(key, false), std::to_string(key)};
        // The block being painted stays on top of the overview.
        if (currentBlockID != 0 && on(currentBlockID)) look = {kSelected, std::to_string(currentBlockID)};
    }
    return look;
}

void MapItem::Deserialize(engine::FieldReader& r) {
    r("text", text);
    r("bgImg", bgImg);
}

void MapItem::Awake() {
    if (!bgImg) bgImg = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (!text)
        for (const auto& child : transform().children())
            if (auto* t = child->GetComponent<engine::Text>()) {
                text = engine::Ref<engine::Text>(t);
                break;
            }
}

void MapItem::Show(const Look& look) {
    if (auto* bg = bgImg.get()) bg->color = look.color;
    if (auto* t = text.get()) {
        t->setText(look.label);
        // Dark labels on the light target cells, light ones elsewhere.
        t->color = look.color == kMap ? Color::RGBA8(90, 80, 60) : Color::White();
    }
}

void MapItem::Init(int i_, int j_, int type_) {
    i = i_;
    j = j_;
    type = type_;
    if (auto* t = text.get()) t->setText(std::to_string(type));
    if (auto* bg = bgImg.get()) bg->color = Color::Black();
}

void MapItem::ChangeType(int type_) {
    type = type_;
    Show({type == 1 ? Color::White() : Color::Black(), std::to_string(type)});
    // Show gives white text to everything but the map colour. That would vanish on the white
    // background of type 1, so the text is coloured again here.
    if (auto* t = text.get()) t->color = type == 1 ? Color::Black() : Color::White();
}

void MapItem::ChangeType() { Show(LookFor(modeType, selectedBlock ? selectedBlock() : 0, isShowAllBlock)); }

// The argument's type picks the overload: a bool sets show-all, while an int such as 1 runs the
// older panel's painting.
void MapItem::ChangeType(bool showAll) {
    isShowAllBlock = showAll;
    ChangeType();
}

void MapItem::ChangeType(bool isMap, bool isInit, const std::map<int, bool>& blocks) {
    // Starting from a new map drops the ids of removed or renumbered blocks, which would otherwise
    // still count as owners.
    modeType = {{mapIndex, isMap}, {initIslandIndex, isInit}};
    for (const auto& [id, value] : blocks) modeType[id] = value;
    ChangeType();
}

// A key not seen before starts as false, so setting it to false reports no change.
bool MapItem::SetValue(int key, bool value) {
    bool& slot = modeType[key];
    const bool changed = slot != value;
    slot = value;
    ChangeType();
    return changed;
}

void MapItem::OnPointerDown(engine::PointerEventData&) {
    if (onPress) onPress(*this);
}

void MapItem::OnPointerUp(engine::PointerEventData&) {
    if (onRelease) onRelease();
}
