/*
 * Turns time in [0, 1] into eased progress and maps curves to and from their names. EaseValue
 * clamps the time and picks a formula. Many families supply just an in-curve, from which the local
 * helper out and the template InOut derive the other two forms by mirroring. Enumerator values
 * double as indices into kNames, so the enum and the table must keep the same order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Sets how far the back curves dip below 0: about 0.1 with this value.
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point. Because n is d squared,
// they meet at 1: at t = 1/d the first gives n / d² = 1 and the second 0.25 + 0.75 = 1. Changing
// one constant alone makes the curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of a curve: its in-half, then its mirrored out-half.
template <class In>
float InOut(float t, In in) {
    // With a square, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The power alone would start at 2^-10, about 0.001, so 0 is returned explicitly.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// The max keeps rounding from handing sqrt a negative number, which would yield NaN.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
// InOut halves its curve, so this one dips about twice as deep as InBack, to -0.2, and ends up at
// the same -0.1.
float InBackInOut(float t) {
    constexpr float c = kBack * 1.525f;
    return (c + 1) * t * t * t - c * t * t;
}
// The phase 10.75 puts the sine at -1 when t = 1, so the growing swing arrives at 1.
float InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}
float InElasticInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c = 2 * kPi / 4.5f;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10 - 0.125f) * c);
}

// Indexed by the enumerator's value: a new curve needs its name at the same position and a larger
// array size.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) t = 0;  // also NaN
    if (t > 1) t = 1;
    auto in = [](int n) { return [n](float x) { return Pow(x, n); }; };
    // Turns an in-curve by half a revolution: OutQuad at 0.25 is 1 - 0.75² = 0.4375.
    auto out = [](auto f, float x) { return 1 - f(1 - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return Pow(t, 2);
        case Ease::OutQuad: return out(in(2), t);
        case Ease::InOutQuad: return InOut(t, in(2));
        case Ease::InCubic: return Pow(t, 3);
        case Ease::OutCubic: return out(in(3), t);
        case Ease::InOutCubic: return InOut(t, in(3));
        case Ease::InQuart: return Pow(t, 4);
        case Ease::OutQuart: return out(in(4), t);
        case Ease::InOutQuart: return InOut(t, in(4));
        case Ease::InQuint: return Pow(t, 5);
        case Ease::OutQuint: return out(in(5), t);
        case Ease::InOutQuint: return InOut(t, in(5));
        case Ease::InExpo: return InExpo(t);
        // Without the explicit 1 the curve would stop at 1 - 2^-10, about 0.999.
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return out(InCirc, t);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return out(InBack, t);
        case Ease::InOutBack: return InOut(t, InBackInOut);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return out(InElastic, t);
        case Ease::InOutElastic: return InOut(t, InElasticInOut);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached for a value outside the enum, which then behaves as Linear, matching EaseName.
    return t;
}

// The match is exact and case-sensitive.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
