/*
 * Holds one line of UTF-8 text, filters what enters it, and shows it through a label, a
 * placeholder and a caret it creates itself. While focused, Update feeds the typed string and then
 * the pressed keys into Type, Backspace and DeactivateInputField. Each edit stores the text and
 * updates the label before listeners hear of it. Focus is recorded both in focused_ and in the UI
 * system, and the activate and deactivate methods change the two together.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine {

QF_REGISTER_COMPONENT(InputField);

// Returns only the part of the input that may be added to `current`. For whole numbers, "-3a4"
// after "12" yields "34": the minus is allowed only as the very first character. Decoding first
// makes the limit count code points, not bytes.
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
        // With a limit of 5, typing "defg" after "abc" keeps "de".
        if (characterLimit > 0 && static_cast<int>(have.size() + out.size()) >= characterLimit) break;
        out.push_back(c);
    }
    return TextRenderer::Encode(out);
}

void InputField::SetTextWithoutNotify(std::string t) {
    // Filtered against an empty text because the new one replaces the old; a leading minus is
    // therefore accepted.
    text_ = Filter(t, "");
    UpdateLabel();
}

void InputField::setText(std::string t) {
    const std::string old = text_;
    SetTextWithoutNotify(std::move(t));
    // Compared after filtering, so setting "12a" on a whole-number field that holds "12" notifies
    // nobody.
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
    // Decoded so that a character of several bytes is removed whole.
    std::u32string u = TextRenderer::Decode(text_);
    if (u.empty()) return;
    u.pop_back();
    text_ = TextRenderer::Encode(u);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Awake() {
    Selectable::Awake();
    // Long text stays inside the field.
    if (!GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
    GameObject& caret = GameObject::Create("Caret", &transform());
    RectTransform& cr = RectOf(caret);
    // Anchored to the middle of the left edge, so UpdateCaret gives x from that edge and y from
    // the field's centre line.
    cr.setAnchors({0, 0.5f}, {0, 0.5f});
    cr.setPivot({0, 0.5f});
    auto& bar = caret.AddComponent<Image>();
    bar.color = Color::RGBA8(40, 40, 40);
    // Keeps the bar from catching pointers meant for the field.
    bar.raycastTarget = false;
    caret.SetActive(false);
    caret_ = Ref<GameObject>(&caret);
}

void InputField::UpdateCaret() {
    GameObject* caret = caret_.get();
    if (!caret) return;
    // Shown during the first half of each second.
    const bool blinkOn = std::fmod(gameObject().world().time().unscaledTime, 1.0) < 0.5;
    caret->SetActive(focused_ && blinkOn);
    Text* label = textComponent.get();
    if (!focused_ || !label) return;
    // After the last glyph of the label, in this field's units.
    RectTransform& me = RectOf(gameObject());
    const Rect field = me.CanvasRect(), box = RectOf(label->gameObject()).CanvasRect();
    Canvas* canvas = me.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Measured in the style used at screen scale, then brought back to canvas units: 150 pixels at
    // a scale of 0.5 are 300 units.
    const float width = TextRenderer::Get().Measure(text_, label->StyleAt(scale)).x / scale;
    RectTransform& cr = RectOf(*caret);
    cr.setSizeDelta({3, label->fontSize * 1.1f});
    // The cap keeps the bar visible when the text is longer than the field: in a field 400 wide it
    // stops at 396 and, being 3 wide, ends at 399.
    cr.setAnchoredPosition({std::min(box.x - field.x + width + 2, field.width - 4), box.y + box.height * 0.5f - (field.y + field.height * 0.5f)});
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        t->wrap = false;  // one line; the field clips what does not fit
        t->setText(text_);
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before the UI system is told, so a call back into this method returns at once.
    focused_ = true;
    if (UISystem* ui = UISystem::Current()) ui->SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a nested call ends at the check above and onEndEdit runs once per edit. It
    // runs last, when a listener may already activate the field again.
    focused_ = false;
    if (GameObject* c = caret_.get()) c->SetActive(false);
    if (UISystem* ui = UISystem::Current()) ui->ClearFocus(this);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    UpdateCaret();
    if (!focused_) return;
    const InputSystem* in = InputSystem::Current();
    if (!in) return;
    // Text goes in before the keys, so an Enter in the same frame ends the edit with that text
    // included.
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
    // Only stored; Start brings it to the label.
    if (r("text", t)) text_ = t;
}

}  // namespace engine
