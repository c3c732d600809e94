#pragma once
// An on/off switch with a checkmark graphic, optionally in a group where one is on at a time.
// Setting the value to what it already is notifies nobody.
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // As a player's change: listeners hear it.
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off when `toggle` turned on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    void Deserialize(FieldReader& reader) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
