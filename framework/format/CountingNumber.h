#pragma once
// A label that counts up or down to a new number over a few seconds (the puzzle stage's power).
// Put it on the object of a text label; "changeType" in the template picks the curve.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

enum class ChangeType : int32_t { Linear = 0, Easein = 1, Easeout = 2 };

// The counting curve: the offset from startNum at `time` seconds, truncated toward zero.
class ChangeTypeBase {
public:
    ChangeTypeBase(int startNum, int targetNum, float duration)
        : startNum(startNum), targetNum(targetNum), duration(duration) {}
    virtual ~ChangeTypeBase() = default;
    virtual int ChangeText(float time) const = 0;

    const int startNum;
    const int targetNum;
    const float duration;

protected:
    float u(float time) const { return duration > 0 ? time / duration : 1.0f; }
    float d() const { return static_cast<float>(targetNum) - static_cast<float>(startNum); }
    static int Truncate(float v);
};

class LinearType final : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    int ChangeText(float time) const override { return Truncate(u(time) * d()); }
};

class EaseinType final : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    int ChangeText(float time) const override { return Truncate(u(time) * u(time) * d()); }
};

class EaseoutType final : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    int ChangeText(float time) const override;
};

class CountingNumber : public engine::Component {
public:
    CountingNumber() { EnableUpdate(); }
    ChangeType changeType = ChangeType::Linear;
    int startNum = 100;
    int currTime = 0;  // the value shown
    int targetNum = 0;
    float duration = 0;
    bool isStartChange = false;
    float time = 0;
    std::unique_ptr<ChangeTypeBase> changeText;

    // Counts from the number the label shows now (or the last start) to `targetNum`.
    void ChangeTo(int targetNum, float duration);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override { FindLabel(); }
    void Update() override;

private:
    engine::Text* FindLabel();
    void Show(int value);
    engine::Ref<engine::Text> mText;
};

// The whole number written in `text` (an optional sign and at least one digit, within the int
// range), or nothing.
std::optional<int> ParseWholeNumber(std::string_view text);
