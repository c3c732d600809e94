#pragma once
// A drop-down list: a caption showing the chosen option; a click opens the list of options over
// the screen (a blocker behind it closes it), a click on an option chooses it.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    UIEvent<int> onValueChanged;
    float itemHeight = 80;  // canvas units
    int itemFontSize = 36;

    int value() const { return value_; }
    void setValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The option rows while expanded (named "Item <i>: <text>").
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(FieldReader& reader) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
