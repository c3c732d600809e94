#pragma once
// A one-line text entry: a click gives it focus (the platform's text input opens), typed text
// is appended, Backspace removes a character, Enter or a press elsewhere ends the edit.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() { EnableUpdate(); }
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: none
    ContentType contentType = ContentType::Standard;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (filtered and limited like typing) and notifies value listeners.
    void setText(std::string t);
    void SetTextWithoutNotify(std::string t);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // What typing does: appends UTF-8 after filtering.
    void Type(const std::string& utf8);
    void Backspace();

    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(FieldReader& reader) override;

protected:
    void Awake() override;
    void Start() override { UpdateLabel(); }
    void Update() override;
    void OnDisable() override;

private:
    std::string Filter(const std::string& utf8, const std::string& current) const;
    void UpdateLabel();
    void UpdateCaret();
    std::string text_;
    Ref<GameObject> caret_;  // a thin bar after the text while focused
    bool focused_ = false;
};

}  // namespace engine
