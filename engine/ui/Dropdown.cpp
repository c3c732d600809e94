/*
 * Keeps a chosen index into a list of strings and builds the open list from ordinary UI objects
 * when asked. Show creates a blocker and the list directly under the canvas; a click on the
 * blocker or on a row leads to Hide, which destroys both, and a row then hands its index to
 * setValue. The reference to the list doubles as the open state, so Hide must reset it before Show
 * can build again.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

QF_REGISTER_COMPONENT(Dropdown);

// Clamps to the options, so 7 with three options becomes 2, and uses 0 when there are none. The
// caption is refreshed even when the value stays the same.
void Dropdown::Set(int v, bool notify) {
    if (options.empty()) v = 0;
    else v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Compared after the clamp, so asking for 7 while 2 is already the last option notifies
    // nobody.
    const bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// The index can lie outside the options, for instance while the list is empty; the caption is then
// blank.
void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.get())
        t->setText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    Canvas* canvas = RectOf(gameObject()).canvas();
    if (!canvas) return;
    Transform& root = canvas->transform();
    const Rect me = RectOf(gameObject()).CanvasRect();

    // A transparent blocker over the whole canvas: a click beside the list closes it.
    GameObject& blocker = GameObject::Create("Blocker", &root);
    RectOf(blocker).Stretch();
    auto& shade = blocker.AddComponent<Image>();
    shade.color = Color::Clear();
    auto& close = blocker.AddComponent<Button>();
    close.onClick.AddListener(Delegate<void()>::Bind(this, "close", [this] { Hide(); }));
    blocker_ = Ref<GameObject>(&blocker);

    GameObject& list = GameObject::Create("Dropdown List", &root);
    RectTransform& lr = RectOf(list);
    // With both anchors at one corner the size delta is the full size, and the pivot makes the
    // position that of the list's top left corner.
    lr.setAnchors({0, 0}, {0, 0});
    lr.setPivot({0, 1});
    const float h = itemHeight * options.size();
    lr.setSizeDelta({me.width, h});
    lr.setAnchoredPosition({me.x, me.y});  // hangs below the dropdown
    auto& bg = list.AddComponent<Image>();
    bg.color = Color::RGBA8(250, 250, 250);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i], &list.transform());
        RectTransform& ir = RectOf(item);
        ir.setAnchorMin({0, 1});
        ir.setAnchorMax({1, 1});
        ir.setPivot({0.5f, 1});
        ir.setSizeDelta({0, itemHeight});
        // Rows hang from the list's top edge: at a height of 80, row 2 starts 160 below it.
        ir.setAnchoredPosition({0, -itemHeight * i});
        auto& ib = item.AddComponent<Image>();
        ib.color = static_cast<int>(i) == value_ ? Color::RGBA8(200, 220, 255) : Color::RGBA8(245, 245, 245);
        auto& btn = item.AddComponent<Button>();
        // Copied into the action, since the click comes after the loop has ended.
        const int index = static_cast<int>(i);
        btn.onClick.AddListener(Delegate<void()>::Bind(this, "item", [this, index] {
            // Closed before the value is set, so a listener finds the list shut and may open it
            // anew.
            Hide();
            setValue(index);
        }));
        GameObject& label = GameObject::Create("Item Label", &item.transform());
        RectTransform& tr = RectOf(label);
        tr.Stretch();
        tr.setSizeDelta({-40, 0});
        auto& t = label.AddComponent<Text>();
        t.setText(options[i]);
        t.fontSize = itemFontSize;
        t.alignment = TextAnchor::MiddleLeft;
    }
    list_ = Ref<GameObject>(&list);
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    list_.reset();
    blocker_.reset();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list sits under the canvas, not under this object, so it would otherwise outlive the
    // dropdown on screen.
    Hide();
}

void Dropdown::Deserialize(FieldReader& r) {
    Selectable::Deserialize(r);
    r("options", options);
    r("captionText", captionText);
    r("itemHeight", itemHeight);
    r("itemFontSize", itemFontSize);
    r("value", value_);
}

}  // namespace engine
