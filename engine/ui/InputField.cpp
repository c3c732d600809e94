#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {

QF_REGISTER_COMPONENT(InputField);

std::string InputField::Filter(const std::string& utf8, const std::string& current) const {
    std::u32string in = TextRenderer::Decode(utf8), have = TextRenderer::Decode(current), out;
    for (char32_t c : in) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        if (contentType == ContentType::IntegerNumber) {
            const bool sign = c == U'-' && have.empty() && out.empty();
            if (!(c >= U'0' && c <= U'9') && !sign) continue;
        } else if (contentType == ContentType::DecimalNumber) {
            const bool sign = c == U'-' && have.empty() && out.empty();
            const bool dot = c == U'.' && have.find(U'.') == std::u32string::npos && out.find(U'.') == std::u32string::npos;
            if (!(c >= U'0' && c <= U'9') && !sign && !dot) continue;
        }
        if (characterLimit > 0 && static_cast<int>(have.size() + out.size()) >= characterLimit) break;
        out.push_back(c);
    }
    return TextRenderer::Encode(out);
}

void InputField::SetTextWithoutNotify(std::string t) {
    text_ = Filter(t, "");
    UpdateLabel();
}

void InputField::setText(std::string t) {
    const std::string old = text_;
    SetTextWithoutNotify(std::move(t));
    if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& utf8) {
    const std::string add = Filter(utf8, text_);
    if (add.empty()) return;
    text_ += add;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    std::u32string u = TextRenderer::Decode(text_);
    if (u.empty()) return;
    u.pop_back();
    text_ = TextRenderer::Encode(u);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) t->setText(text_);
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (UISystem* ui = UISystem::Current()) ui->SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (UISystem* ui = UISystem::Current()) ui->ClearFocus(this);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    const InputSystem* in = InputSystem::Current();
    if (!in) return;
    if (!in->inputString().empty()) Type(in->inputString());
    for (Key k : in->keysDown()) {
        if (k == Key::Backspace) Backspace();
        else if (k == Key::Enter || k == Key::Escape) DeactivateInputField();
    }
}

void InputField::Deserialize(FieldReader& r) {
    Selectable::Deserialize(r);
    r("textComponent", textComponent);
    r("placeholder", placeholder);
    r("characterLimit", characterLimit);
    r("contentType", contentType);
    std::string t;
    if (r("text", t)) text_ = t;
}

}  // namespace engine
