/*
 * Checks how a CameraPath turns a path position into a point and how VirtualCamera turns its
 * fields into a camera pose. Each frame the rig reads its path, offsets and target, then writes
 * position and rotation to the output object and hands the field of view to a lens applier. The
 * tests change the fields directly or through tweens, step the world and look at the output
 * object. The lens applier is static and has to be cleared after each test.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Sets up a path, a target at the origin and a rig that drives a separate camera object.
class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& pathObj = GameObject::Create("dolly");
        pathObj.transform().setPosition({0, 10, 0});
        path = &pathObj.AddComponent<CameraPath>();
        // Waypoints are local to the path object, which stands at height 10, so waypoint 1 lies at
        // (10, 10, 0) in the world.
        path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
        target = &GameObject::Create("island");
        camObj = &GameObject::Create("MainCamera");
        rig = &GameObject::Create("rig").AddComponent<VirtualCamera>();
        rig->path = Ref<CameraPath>(path);
        rig->lookAt = Ref<GameObject>(target);
        rig->output = Ref<GameObject>(camObj);
        VirtualCamera::SetLensApplier([this](GameObject& go, float fov) {
            // The applier serves every rig, so it keeps the value only for this test's camera.
            if (&go == camObj) lensFov = fov;
        });
    }
    // The applier captured this fixture; left in place, it would be called with a dangling
    // pointer.
    void TearDown() override { VirtualCamera::SetLensApplier(nullptr); }
    Vec3 CamPos() const { return camObj->transform().position(); }

    qftest::TestWorld tw;
    CameraPath* path = nullptr;
    GameObject* target = nullptr;
    GameObject* camObj = nullptr;
    VirtualCamera* rig = nullptr;
    // Starts at a value that no test sets, so a lens that was never applied shows up.
    float lensFov = -1;
};

TEST(CameraPath, PositionsByPathPosition) {
    qftest::TestWorld tw;
    auto& p = GameObject::Create("p").AddComponent<CameraPath>();
    p.waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    // The whole part of a position picks the waypoint and the fraction moves towards the next:
    // 1.25 is a quarter of the way from (10, 0, 0) to (10, 0, 10), so z is 2.5. Positions outside
    // 0 to 2 stop at the ends.
    struct Case { float pos; Vec3 expected; };
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{0.5f, {5, 0, 0}}, Case{1.25f, {10, 0, 2.5f}}, Case{2, {10, 0, 10}},
                          Case{7, {10, 0, 10}}, Case{-1, {0, 0, 0}}})
        EXPECT_TRUE(NearlyEqual(p.EvaluateLocal(c.pos), c.expected)) << c.pos;
    p.looped = true;
    // Closing the loop adds a segment from the last waypoint to the first, so three waypoints give
    // a range of 3 instead of 2.
    EXPECT_FLOAT_EQ(p.MaxPosition(), 3);
    // Halfway along the closing segment, between (10, 0, 10) and the origin.
    EXPECT_TRUE(NearlyEqual(p.EvaluateLocal(2.5f), {5, 0, 5}));
    // Beyond the end a looped path wraps instead of stopping: 3.5 - 3 = 0.5.
    EXPECT_TRUE(NearlyEqual(p.EvaluateLocal(3.5f), {5, 0, 0}));
    p.looped = false;
    p.smooth = true;
    EXPECT_TRUE(NearlyEqual(p.EvaluateLocal(1), {10, 0, 0}));  // passes the waypoints
    EXPECT_TRUE(NearlyEqual(p.EvaluateLocal(2), {10, 0, 10}));
    p.waypoints.clear();
    // An empty path yields the zero vector instead of reading a waypoint that is not there.
    EXPECT_EQ(p.EvaluateLocal(1), (Vec3{}));
}

TEST_F(VirtualCameraTest, PoseFollowsPathOffsetAndAim) {
    rig->pathPosition = 1;
    rig->pathOffset = {-20, 20, 20};
    rig->trackedObjectOffset = {0, 3, 0};
    rig->fieldOfView = 36;
    tw.Step(1);
    // Waypoint (10, 0, 0), path object (0, 10, 0) and offset (-20, 20, 20) add up to (-10, 30,
    // 20).
    EXPECT_TRUE(NearlyEqual(CamPos(), {-10, 30, 20}));
    const Vec3 forward = camObj->transform().forward();
    // The aim point is the target's position plus the tracked offset, here 3 above the origin.
    const Vec3 expected = (Vec3{0, 3, 0} - Vec3{-10, 30, 20}).Normalized();
    EXPECT_TRUE(NearlyEqual(forward, expected, 1e-3f));
    EXPECT_FLOAT_EQ(lensFov, 36);
}

TEST_F(VirtualCameraTest, EveryValueIsTweenable) {
    // The boss challenge move: path position, tracked offset y and field of view together.
    rig->fieldOfView = 36;
    rig->TweenPathPosition(2, 1).SetEase(Ease::Linear);
    rig->TweenTrackedOffsetY(3, 1).SetEase(Ease::Linear);
    rig->TweenFieldOfView(60, 1).SetEase(Ease::Linear);
    rig->TweenPathOffset({0, 4, 0}, 1).SetEase(Ease::Linear);
    auto z = rig->TweenTrackedOffsetZ(-10, 2).SetEase(Ease::Linear);
    // 0.5 s is half of the one-second linear tweens: path position 1, offset y 1.5 and field of
    // view 36 + 12 = 48.
    tw.Step(5, 0.1);
    EXPECT_NEAR(rig->pathPosition, 1, 1e-4f);
    EXPECT_NEAR(rig->trackedObjectOffset.y, 1.5f, 1e-4f);
    EXPECT_NEAR(rig->fieldOfView, 48, 1e-3f);
    // The path offset is tweened too and stands at y 2, so the height is 10 + 2.
    EXPECT_TRUE(NearlyEqual(CamPos(), {10, 12, 0}));
    EXPECT_NEAR(lensFov, rig->fieldOfView, 1e-4f);
    tw.Step(5, 0.1);
    EXPECT_TRUE(NearlyEqual(CamPos(), {10, 14, 10}));
    // Killing the tracked tweens of the rig (as a new stage does) stops the rest where they are.
    EXPECT_EQ(Tweens::KillAll(*rig), 1);
    const float zNow = rig->trackedObjectOffset.z;
    tw.Step(5, 0.1);
    // Halfway through its run z is about -5, and it must stay there instead of going on to -10.
    EXPECT_FLOAT_EQ(rig->trackedObjectOffset.z, zNow);
    EXPECT_FALSE(z.IsActive());
}

TEST_F(VirtualCameraTest, MissingPathOrTargetKeepsThePoseSafe) {
    camObj->transform().setPosition({1, 2, 3});
    rig->path = nullptr;
    rig->lookAt = nullptr;
    tw.Step(1);
    // Without a path the rig leaves the position alone rather than moving the camera to the
    // origin.
    EXPECT_TRUE(NearlyEqual(CamPos(), {1, 2, 3}));
    rig->path = Ref<CameraPath>(path);
    tw.Step(1);
    EXPECT_TRUE(NearlyEqual(CamPos(), {0, 10, 0}));
    // The rig's Ref becomes empty once the object is gone, which then counts as having no path.
    Object::Destroy(path->gameObject());
    tw.Step(2);
    EXPECT_TRUE(NearlyEqual(CamPos(), {0, 10, 0}));  // stays where the path last put it
}

}  // namespace
}  // namespace engine
