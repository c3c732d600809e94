// Overlapping fighters are pushed apart by their overlap, each pair once, whatever their sizes:
// a boss several cells wide and a soldier beside it share many cells of the spacing grid.
#include "combat/UnitSpacing.h"
#include "tests/combat/CombatFixture.h"

using engine::Vec3;

namespace {

// Bodies are made outside the fight manager's registry and handed to Separate directly, so the
// list in each test is all it has to work on. The results are compared with distances worked out
// from the scales: two bodies should stand at least the radius times the sum of their scales
// apart. The tests go from single pairs to a crowd on one spot and then to a mixed crowd checked
// against a plain loop over all pairs.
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
        // The distance after one call. The first row gives a radius of 0.45, so the boss and the
        // soldier want 0.45 * (4 + 1) = 2.25. Starting at 1.5 they lack 0.75; pushed twice, they
        // would end at 3.0.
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
    // All start at the origin, so the distance from it is the step just made. Units on one spot
    // have no direction between them, and a division by that zero length would show here as a
    // value that is not finite.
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

// A packed crowd of mixed sizes (a boss, a few figures on one spot) against every pair checked
// by hand: a pair the grid misses or counts twice moves someone by a whole overlap.
TEST_F(UnitSpacingTest, ACrowdMovesAsIfEveryPairWereCheckedByHand) {
    std::vector<SolderControllerBase*> crowd;
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps, so the same crowd comes out on every run. The upper 24 bits
        // over 2^24 give a value from 0 up to, but not including, 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
    };
    for (int i = 0; i < 150; ++i) {
        const float scale = i == 7 ? 4.0f : i % 5 == 0 ? 1.5f : 1.0f;
        // Figures 3, 40, 77 and 114 share one spot.
        const Vec3 at = i % 37 == 3 ? Vec3{1, 0, 1} : Vec3{next() * 9 - 4.5f, 0, next() * 7 - 3.5f};
        crowd.push_back(&Body(at, scale));
    }
    UnitSpacing spacing;
    const float dt = 1.0f / 60;
    std::vector<Vec3> expected;
    for (auto* u : crowd) expected.push_back(u->transform().position());
    // Pushes are summed from the starting positions and applied afterwards, so no pair sees a
    // position that another pair has already changed.
    std::vector<Vec3> push(crowd.size());
    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            Vec3 d{expected[i].x - expected[j].x, 0, expected[i].z - expected[j].z};
            const float want = spacing.radius * (crowd[i]->transform().localScale().x + crowd[j]->transform().localScale().x);
            float dist = d.Length();
            if (dist >= want) continue;
            // On one spot the direction comes from the index of the earlier figure, and the tiny
            // length leaves almost the whole wanted distance to be pushed.
            if (dist < 1e-4f) {
                d = {std::cos(i * 2.399f), 0, std::sin(i * 2.399f)};
                dist = 1e-4f;
            } else {
                d = d / dist;
            }
            push[i] += d * ((want - dist) * 0.5f);
            push[j] -= d * ((want - dist) * 0.5f);
        }
    int moved = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        const float l = push[i].Length();
        if (l < 1e-5f) continue;
        // A long push keeps its direction and is cut to pushSpeed * dt.
        expected[i] += l > spacing.pushSpeed * dt ? push[i] * (spacing.pushSpeed * dt / l) : push[i];
        ++moved;
    }
    // Without this the comparison could pass on a crowd that hardly overlaps.
    ASSERT_GT(moved, 100);
    spacing.Separate(crowd, nullptr, dt);
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec3 p = crowd[i]->transform().position();
        EXPECT_NEAR(p.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(p.z, expected[i].z, 1e-4f) << i;
    }
}

}  // namespace
