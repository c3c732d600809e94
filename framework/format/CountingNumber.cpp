/*
 * Animates a whole number on a text label. ChangeTo takes the start from the label, builds a curve
 * object and sets isStartChange; each Update then adds the curve's offset to startNum and writes
 * the label when the number differs. Once the time is up, Update writes the target itself, drops
 * the curve and makes the target the next start.
 */
#include "framework/format/CountingNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

QF_REGISTER_COMPONENT(CountingNumber);

// Casting a float outside the int range is undefined behaviour, so the limits are tested before
// the cast. NaN and both infinities give 0.
int ChangeTypeBase::Truncate(float v) {
    if (!std::isfinite(v)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (v >= kMax) return std::numeric_limits<int>::max();
    if (v <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // toward zero
}

// Fast at first, then slowing. From 100 to 200 at half time, sin(pi/4) * 100 is 70.7, so the
// offset is 70 and the label reads 170.
int EaseoutType::ChangeText(float time) const {
    return Truncate(std::sin(u(time) * 3.14159265f / 2) * d());
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') { negative = text[0] == '-'; i = 1; }
    if (i >= text.size()) return std::nullopt;
    // Without this test "+-5" would pass, because from_chars accepts a minus sign of its own.
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    long long value = 0;
    const auto digits = text.substr(i);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A digit run too long for long long is reported in ec and rejected here; the int range is
    // tested further down.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

void CountingNumber::Deserialize(engine::FieldReader& reader) {
    reader("changeType", changeType);
    reader("startNum", startNum);
}

engine::Text* CountingNumber::FindLabel() {
    // Looked up when first needed too: a count can be asked for before the first frame.
    if (!mText) mText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    return mText.get();
}

void CountingNumber::Show(int value) {
    if (auto* label = FindLabel()) label->setText(std::to_string(value));
}

void CountingNumber::ChangeTo(int target, float seconds) {
    targetNum = target;
    // A call during a running count continues from the number on screen. If the label holds other
    // text, startNum keeps its value.
    if (auto* label = FindLabel())
        if (auto shown = ParseWholeNumber(label->text())) startNum = *shown;
    currTime = startNum;
    duration = seconds;
    time = 0;
    isStartChange = true;
    switch (changeType) {
        case ChangeType::Linear: changeText = std::make_unique<LinearType>(startNum, targetNum, duration); break;
        case ChangeType::Easein: changeText = std::make_unique<EaseinType>(startNum, targetNum, duration); break;
        case ChangeType::Easeout: changeText = std::make_unique<EaseoutType>(startNum, targetNum, duration); break;
        default:
            // An unknown curve keeps the previous one; with none yet, count in a straight line.
            if (!changeText) {
                engine::Log::Error("CountingNumber: unknown changeType " + std::to_string(static_cast<int>(changeType)) +
                                   ", counting linearly");
                changeText = std::make_unique<LinearType>(startNum, targetNum, duration);
            }
            break;
    }
}

void CountingNumber::Update() {
    if (!isStartChange) return;
    time += gameObject().world().time().deltaTime;
    if (time < duration && changeText) {
        // Added in 64 bits because float rounding can push the sum past int: from 1 to 2147483647,
        // the offset can itself reach 2147483647.
        const long long value = static_cast<long long>(startNum) + changeText->ChangeText(time);
        const int clamped = static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max()));
        if (clamped != currTime) {
            currTime = clamped;
            Show(currTime);
        }
        return;
    }
    // Reached on the first Update when the duration is zero or negative.
    Show(targetNum);
    changeText.reset();
    time = 0;
    isStartChange = false;
    startNum = targetNum;
}
