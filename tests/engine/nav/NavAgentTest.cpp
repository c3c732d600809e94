#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Island cells are 2 units apart; a 10 x 10 frame at the origin.
class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        NavGrid grid(10, 10, 2.0f, {0, 0, 0});
        grid.SetAllWalkable(true);
        nav().SetGrid(std::move(grid));
    }
    NavSystem& nav() { return NavSystem::Of(tw.world); }
    NavAgent& Agent(Vec3 at, float speed = 4) {
        auto& go = GameObject::Create("unit");
        go.transform().setPosition(at);
        auto& a = go.AddComponent<NavAgent>();
        a.speed = speed;
        return a;
    }
    NavObstacle& Wall(Vec3 at, Vec3 size) {
        auto& go = GameObject::Create("wall");
        go.transform().setPosition(at);
        auto& o = go.AddComponent<NavObstacle>();
        o.size = size;
        return o;
    }
    // Steps until the agent arrives or `seconds` pass; true if it arrived.
    bool WalkUntilArrived(NavAgent& a, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            tw.Step(1, 0.1);
            if (a.hasArrived()) return true;
        }
        return false;
    }
    bool OnBlockedCell(const NavAgent& a) {
        return nav().grid().IsBlocked(nav().grid().WorldToCell(a.transform().position()));
    }
    qftest::TestWorld tw;
};

TEST_F(NavAgentTest, WalksToTheDestinationAtItsSpeedKeepingItsHeight) {
    auto& a = Agent({0, 0.5f, 0}, 4);
    ASSERT_TRUE(a.SetDestination({10, 0, 0}));
    EXPECT_NEAR(a.remainingDistance(), 10, 1e-3f);
    EXPECT_FALSE(a.hasArrived());
    tw.Step(10, 0.1);  // 4 units
    EXPECT_NEAR(a.transform().position().x, 4, 1e-3f);
    EXPECT_FLOAT_EQ(a.transform().position().y, 0.5f);
    EXPECT_NEAR(a.remainingDistance(), 6, 1e-3f);
    EXPECT_NEAR(a.velocity().x, 4, 1e-3f);
    EXPECT_TRUE(WalkUntilArrived(a, 3));
    EXPECT_TRUE(NearlyEqual(a.transform().position(), {10, 0.5f, 0}));
    EXPECT_TRUE(a.pathComplete());
    // A destination off the grid cell centres is reached exactly.
    a.SetDestination({11.3f, 0, 3.1f});
    EXPECT_TRUE(WalkUntilArrived(a, 3));
    EXPECT_NEAR(a.transform().position().x, 11.3f, 1e-3f);
    EXPECT_NEAR(a.transform().position().z, 3.1f, 1e-3f);
}

TEST_F(NavAgentTest, StoppingDistanceAndStopping) {
    auto& a = Agent({0, 0, 0}, 10);
    a.stoppingDistance = 3;
    a.SetDestination({0, 0, 12});
    EXPECT_TRUE(WalkUntilArrived(a, 3));
    EXPECT_NEAR(a.transform().position().z, 9, 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), 3, 1e-3f);
    // Disabled or stopped agents stay where they are.
    a.stoppingDistance = 0;
    a.setEnabled(false);
    tw.Step(5, 0.1);
    EXPECT_NEAR(a.transform().position().z, 9, 1e-3f);
    a.setEnabled(true);
    a.isStopped = true;
    tw.Step(5, 0.1);
    EXPECT_NEAR(a.transform().position().z, 9, 1e-3f);
    a.isStopped = false;
    tw.world.time().timeScale = 0;
    tw.Step(5, 0.1);
    EXPECT_NEAR(a.transform().position().z, 9, 1e-3f);
    tw.world.time().timeScale = 1;
    EXPECT_TRUE(WalkUntilArrived(a, 1));
    EXPECT_NEAR(a.transform().position().z, 12, 1e-3f);
}

TEST_F(NavAgentTest, WalksAroundAnObstacle) {
    Wall({8, 0, 6}, {2, 1, 10});  // covers column x = 8 for z = 2..10
    auto& a = Agent({2, 0, 6});
    a.SetDestination({14, 0, 6});
    bool touched = false;
    for (int i = 0; i < 100 && !a.hasArrived(); ++i) {
        tw.Step(1, 0.1);
        touched |= OnBlockedCell(a);
    }
    EXPECT_TRUE(a.hasArrived());
    EXPECT_FALSE(touched);
    EXPECT_TRUE(NearlyEqual(a.transform().position(), {14, 0, 6}));
}

TEST_F(NavAgentTest, ReplansWhenAnObstacleAppearsOnTheWay) {
    auto& a = Agent({0, 0, 8});
    a.SetDestination({18, 0, 8});
    tw.Step(5, 0.1);
    const float straight = a.remainingDistance();
    auto& wall = Wall({10, 0, 8}, {2, 1, 14});  // rows z = 2..14 at x = 10
    tw.Step(1, 0.1);
    EXPECT_GT(a.remainingDistance(), straight);  // the detour is longer
    bool touched = false;
    for (int i = 0; i < 150 && !a.hasArrived(); ++i) {
        tw.Step(1, 0.1);
        touched |= OnBlockedCell(a);
    }
    EXPECT_TRUE(a.hasArrived());
    EXPECT_FALSE(touched);
    // Removing the obstacle frees the cells again.
    const GridCell c = nav().grid().WorldToCell({10, 0, 8});
    EXPECT_TRUE(nav().grid().IsBlocked(c));
    Object::Destroy(wall.gameObject());
    tw.Step(1);
    EXPECT_FALSE(nav().grid().IsBlocked(c));
}

TEST_F(NavAgentTest, MovingObstacleAndRescanAfterTheGroundChanges) {
    auto& wall = Wall({4, 0, 4}, {1, 1, 1});
    EXPECT_TRUE(nav().grid().IsBlocked({2, 2}));
    wall.transform().setPosition({8, 0, 4});
    tw.Step(1);
    EXPECT_FALSE(nav().grid().IsBlocked({2, 2}));
    EXPECT_TRUE(nav().grid().IsBlocked({4, 2}));
    // The walkable area is rebuilt (a block joined the island): obstacles are laid again.
    NavGrid bigger(12, 10, 2.0f, {0, 0, 0});
    bigger.SetAllWalkable(true);
    nav().SetGrid(std::move(bigger));
    EXPECT_TRUE(nav().grid().IsBlocked({4, 2}));
    nav().grid().ClearBlocks();
    nav().Rescan();
    EXPECT_TRUE(nav().grid().IsBlocked({4, 2}));
}

TEST_F(NavAgentTest, UnreachableDestinationLeadsToTheNearestReachableCell) {
    // Ground only on the left half.
    NavGrid grid(10, 10, 2.0f, {0, 0, 0});
    for (int z = 0; z < 10; ++z)
        for (int x = 0; x < 5; ++x) grid.SetWalkable({x, z}, true);
    nav().SetGrid(std::move(grid));
    auto& a = Agent({0, 0, 6});
    ASSERT_TRUE(a.SetDestination({18, 0, 6}));
    EXPECT_FALSE(a.pathComplete());
    EXPECT_TRUE(WalkUntilArrived(a, 5));
    EXPECT_TRUE(NearlyEqual(a.transform().position(), {8, 0, 6}));
    // An agent with no grid at all cannot plan.
    nav().SetGrid(NavGrid());
    EXPECT_FALSE(a.SetDestination({2, 0, 2}));
}

TEST_F(NavAgentTest, ReplansAreSpreadOverFramesStalestFirst) {
    nav().maxReplansPerFrame = 2;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        agents.push_back(&Agent({0, 0, 2.0f * i}, 0.1f));
        agents.back()->SetDestination({18, 0, 2.0f * i});
    }
    const NavGrid& grid = nav().grid();
    auto crossing = [&] {
        int n = 0;
        for (auto* a : agents) {
            bool crosses = false;
            for (auto c : a->corners()) crosses |= grid.IsBlocked(grid.WorldToCell(c));
            n += crosses;
        }
        return n;
    };
    Wall({10, 0, 4}, {2, 1, 10});  // blocks x = 10 on all five rows; the way round is further up
    tw.Step(1, 0.1);
    EXPECT_EQ(crossing(), 3);
    tw.Step(1, 0.1);
    EXPECT_EQ(crossing(), 1);
    tw.Step(1, 0.1);
    EXPECT_EQ(crossing(), 0);
    // Agents whose way ahead is blocked go before agents that only waited longer.
    auto& far = Agent({0, 0, 16}, 0.1f);
    far.SetDestination({18, 0, 16});  // row 8: the wall below does not touch it
    auto& late = Agent({0, 0, 12}, 0.1f);
    late.SetDestination({18, 0, 12});
    tw.Step(1, 0.1);
    Wall({10, 0, 12}, {2, 1, 1});  // blocks row 6 only
    nav().maxReplansPerFrame = 1;
    tw.Step(1, 0.1);
    bool lateCrosses = false;
    for (auto c : late.corners()) lateCrosses |= grid.IsBlocked(grid.WorldToCell(c));
    EXPECT_FALSE(lateCrosses);

    // A replaced grid counts as a change even when it looks the same.
    NavGrid same(10, 10, 2.0f, {0, 0, 0});
    same.SetAllWalkable(true);
    const auto before = nav().grid().version();
    nav().SetGrid(std::move(same));
    EXPECT_NE(nav().grid().version(), before);
}

TEST_F(NavAgentTest, ChasingATargetEveryFrameIsCheapAndDeterministic) {
    auto& a = Agent({0, 0, 0});
    auto& b = Agent({0, 0, 0});
    Wall({6, 0, 6}, {6, 1, 2});
    for (int i = 0; i < 40; ++i) {
        const Vec3 target{12 + 0.05f * i, 0, 12};
        a.SetDestination(target);
        b.SetDestination(target);
        tw.Step(1, 0.1);
        ASSERT_EQ(a.transform().position(), b.transform().position());
    }
}

}  // namespace
}  // namespace engine
