/*
 * Switches a graphic on and off and lets a group hold its members to one that is on. Clicks and
 * setters pass through Set, which updates the toggle, has the group turn the others off, and then
 * calls the toggle's own listeners. A toggle belongs to the group's list while it is enabled. The
 * group writes the other members' state directly and calls their listeners itself if asked to.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

QF_REGISTER_COMPONENT(Toggle);
QF_REGISTER_COMPONENT(ToggleGroup);

void Toggle::Awake() {
    Selectable::Awake();
    UpdateGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
}
// A disabled toggle leaves the list, so it no longer counts as the one that is on.
void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}
void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = Ref<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(*this);
        // Registering may just have switched this toggle off, so the flag is read after it.
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // The last one on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff && isOn_ && g->ActiveToggles().size() <= 1 && isActiveAndEnabled()) return;
    if (on == isOn_) return;
    // Stored before anyone is told, so listeners of the toggles being turned off already see this
    // one on.
    isOn_ = on;
    UpdateGraphic();
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* gr = graphic.get()) gr->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    // Clicking the toggle that a group must keep on asks for off, and Set refuses it without
    // calling listeners.
    if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::Deserialize(FieldReader& r) {
    Selectable::Deserialize(r);
    r("isOn", isOn_);
    r("graphic", graphic);
    r("group", group_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* p = t.get(); p && p->isOn()) out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle& t) {
    // Entries whose toggle is gone are dropped here, and the search below keeps a toggle from
    // being listed twice.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.get() == &t; }))
        toggles_.push_back(Ref<Toggle>(&t));
    // A second toggle that arrives on gives way to the one already on.
    if (t.isOn()) {
        for (const auto& r : toggles_)
            if (Toggle* o = r.get(); o && o != &t && o->isOn()) {
                // Done silently: this is a matter of setup, so no listener hears it.
                t.isOn_ = false;
                t.UpdateGraphic();
                break;
            }
    }
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // Listeners may enable, disable or regroup toggles, which changes toggles_; the loop walks a
    // copy.
    const auto copy = toggles_;
    for (const auto& r : copy) {
        Toggle* t = r.get();
        if (!t || t == &on || !t->isOn()) continue;
        t->isOn_ = false;
        t->UpdateGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Without this, Set would refuse to turn the last one off. The old setting comes back after
    // the loop.
    allowSwitchOff = true;
    const auto copy = toggles_;
    for (const auto& r : copy)
        if (Toggle* t = r.get()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::Deserialize(FieldReader& r) { r("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
