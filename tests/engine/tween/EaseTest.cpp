/*
 * Checks the easing curves in three ways. A parameterised table compares single points of the
 * curves with known values, one loop runs over the enum for end points, time clamping and the name
 * round trip, and a last test checks the mirror symmetry of in-out curves. The tests share no
 * state, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Reference values of each family at a few times (from the closed forms).
struct EaseCase { Ease ease; float t; float expected; };

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, ValueAtTime) {
    const auto& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
}

// Worked example: InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875. The Back and Elastic rows lie
// outside 0..1, so only the time may be clamped, not the result.
INSTANTIATE_TEST_SUITE_P(Families, EaseTable, ::testing::Values(
    EaseCase{Ease::Linear, 0.3f, 0.3f},
    EaseCase{Ease::InSine, 0.5f, 0.2928932f}, EaseCase{Ease::OutSine, 0.5f, 0.7071068f},
    EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
    EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
    EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
    EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
    EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
    EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
    EaseCase{Ease::InOutQuart, 0.75f, 0.96875f},
    EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
    EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
    EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
    EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
    EaseCase{Ease::InCirc, 0.5f, 0.1339746f}, EaseCase{Ease::OutCirc, 0.5f, 0.8660254f},
    EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f},
    EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
    EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
    EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
    EaseCase{Ease::InOutElastic, 0.75f, 0.9880306f},
    EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
    EaseCase{Ease::OutBounce, 0.2f, 0.3025f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
    // The loop needs InOutBounce to stay the last enumerator and the values to run from 0 without
    // gaps. A curve added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseValue(e, -3), 0, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseValue(e, 7), 1, 1e-5f) << EaseName(e);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    // NaN compares false with everything, so a plain range check would let it through; it has to
    // count as time 0.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, std::nanf("")), 0);
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

TEST(Ease, InOutCurvesAreSymmetric) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutCirc,
                   Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-4f) << EaseName(e);
        // Mirrored times add up to 1: InOutQuad gives 0.18 at 0.3 and 0.82 at 0.7.
        EXPECT_NEAR(EaseValue(e, 0.3f) + EaseValue(e, 0.7f), 1.0f, 1e-4f) << EaseName(e);
    }
}

}  // namespace
}  // namespace engine
