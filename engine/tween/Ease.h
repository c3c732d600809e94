#pragma once
// Easing curves for tweens: each maps normalised time in [0, 1] to progress, 0 at the start and 1
// at the end (back and elastic overshoot on the way). Names read as <family><In|Out|InOut>.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when nobody picks a curve: starts quick, settles softly, which suits panels
// and pieces flying to a resting place.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t; t is clamped to [0, 1] so the ends are exact.
float EaseValue(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad, for template files; nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
