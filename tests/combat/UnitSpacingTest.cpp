// Overlapping fighters are pushed apart by their overlap, each pair once, whatever their sizes:
// a boss several cells wide and a soldier beside it share many cells of the spacing grid.
#include "combat/UnitSpacing.h"
#include "tests/combat/CombatFixture.h"

using engine::Vec3;

namespace {

class UnitSpacingTest : public qftest::CombatTest {
protected:
    SolderControllerBase& Body(Vec3 pos, float scale = 1) {
        SolderControllerBase& u = Unit(true, pos, {}, /*registered*/ false);
        u.transform().setLocalScale({scale, scale, scale});
        return u;
    }
    static float Apart(SolderControllerBase& a, SolderControllerBase& b) {
        const Vec3 d = a.transform().position() - b.transform().position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

TEST_F(UnitSpacingTest, EachOverlappingPairIsPushedApartByItsOverlapOnce) {
    const struct {
        const char* what;
        float scaleA, scaleB, distance, expected;
    } cases[] = {
        {"two soldiers", 1, 1, 0.5f, 0.9f},
        {"a boss and a soldier", 4, 1, 1.5f, 2.25f},
        {"just touching", 1, 1, 0.95f, 0.95f},
        {"soldiers in different cells", 1, 1, 0.85f, 0.9f},
    };
    for (const auto& c : cases) {
        SolderControllerBase& a = Body({3.3f, 0, -2.1f}, c.scaleA);
        SolderControllerBase& b = Body({3.3f + c.distance, 0, -2.1f}, c.scaleB);
        UnitSpacing spacing;
        spacing.pushSpeed = 100;  // no step limit: the whole overlap goes at once
        spacing.Separate({&a, &b}, nullptr, 1.0f);
        EXPECT_NEAR(Apart(a, b), c.expected, 1e-3f) << c.what;
        EXPECT_NEAR(a.transform().position().z, -2.1f, 1e-4f) << c.what;
        a.gameObject().SetActive(false);
        b.gameObject().SetActive(false);
    }
}

TEST_F(UnitSpacingTest, ACrowdOnOneSpotSpreadsWithinTheStepLimit) {
    std::vector<SolderControllerBase*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&Body({0, 0, 0}, i == 0 ? 3.0f : 1.0f));
    UnitSpacing spacing;
    const float dt = 1.0f / 60;
    spacing.Separate(crowd, nullptr, dt);
    for (SolderControllerBase* u : crowd) {
        const Vec3 p = u->transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
        EXPECT_LE(std::sqrt(p.x * p.x + p.z * p.z), spacing.pushSpeed * dt + 1e-4f);
    }
    for (int i = 0; i < 600; ++i) spacing.Separate(crowd, nullptr, dt);
    int overlapping = 0;
    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            const float want = spacing.radius * (crowd[i]->transform().localScale().x + crowd[j]->transform().localScale().x);
            overlapping += Apart(*crowd[i], *crowd[j]) < want * 0.9f;
        }
    EXPECT_EQ(overlapping, 0);
}

}  // namespace
