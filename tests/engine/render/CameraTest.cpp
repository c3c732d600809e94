#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
struct CameraFixture : ::testing::Test {
    qftest::TestWorld tw;
    RenderSystem& rs = RenderSystem::Install(tw.world);
    // Members are initialised in the order they are declared, so the world and the render system
    // exist before this lambda uses them. Keep cam last.
    Camera& cam = [this]() -> Camera& {
        rs.SetScreenSize(200, 400);
        GameObject& go = GameObject::Create("Main Camera");
        go.setTag("MainCamera");
        go.transform().setPosition({0, 10, -10});
        go.transform().LookAt({0, 0, 0});
        return go.AddComponent<Camera>();
    }();
};
}  // namespace

TEST_F(CameraFixture, WorldToScreenAndRayAgree) {
    EXPECT_EQ(Camera::main(), &cam);
    const Vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 100, 0.01);
    EXPECT_NEAR(centre.y, 200, 0.01);
    // z is the depth in front of the camera. The origin lies on the view axis, 10 down and 10
    // ahead, so it is sqrt(100 + 100), about 14.14.
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 0.01);
    // Points to the right land right, points up land higher (smaller y).
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}).x, 100);
    EXPECT_LT(cam.WorldToScreenPoint({0, 1, 0}).y, 200);
    // A round trip under both projections. The point has y = 0, so the ray through its pixel must
    // meet the plane at height 0 in the same place, and ScreenToWorldPoint must find it again from
    // the pixel plus the depth in s.z.
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const Vec3 world{2, 0, 3};
        const Vec3 s = cam.WorldToScreenPoint(world);
        const auto hit = cam.ScreenPointToPlane({s.x, s.y}, 0);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(NearlyEqual(*hit, world, 1e-3f)) << hit->x << "," << hit->y << "," << hit->z;
        EXPECT_TRUE(NearlyEqual(cam.ScreenToWorldPoint(s), world, 1e-3f));
    }
}

TEST_F(CameraFixture, FieldOfViewAndOrthographicSizeScale) {
    const float wide = cam.WorldToScreenPoint({1, 0, 0}).x;
    cam.fieldOfView = 30;
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}).x, wide);
    cam.orthographic = true;
    cam.orthographicSize = 5;  // half of 400 px is 5 units: 40 px per unit
    EXPECT_NEAR(cam.WorldToScreenPoint({1, 0, 0}).x - 100, 40, 0.01);
}

TEST_F(CameraFixture, NearBoxHidesFarBoxWhateverTheOrder) {
    cam.transform().setPosition({0, 0, -10});
    cam.transform().setRotation(Quat::Identity());
    cam.backgroundColor = Color::Black();
    auto addBox = [](const char* name, float z, Color c) {
        GameObject& go = GameObject::Create(name);
        go.transform().setPosition({0, 0, z});
        auto& box = go.AddComponent<BoxRenderer>();
        box.setSharedMaterial(std::make_shared<Material>(c));
        return &box;
    };
    // The near box is added first, so drawing in order of creation without a depth test would
    // leave blue in the centre pixel.
    addBox("near", 0, Color(1, 0, 0));
    addBox("far", 3, Color(0, 0, 1));
    rs.RenderFrame(tw.world);
    const Rgba8 px = rs.frame().at(100, 200);
    EXPECT_GT(px.r, 100);
    EXPECT_EQ(px.b, 0);
}

TEST_F(CameraFixture, SharedMaterialChangeReachesEveryRenderer) {
    auto shared = std::make_shared<Material>(Color(0, 1, 0));
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    auto& ra = a.AddComponent<BoxRenderer>();
    auto& rb = b.AddComponent<BoxRenderer>();
    ra.setSharedMaterial(shared);
    rb.setSharedMaterial(shared);
    shared->color = Color(1, 0, 0);
    EXPECT_EQ(rb.sharedMaterial()->color, Color(1, 0, 0));
    ra.material().color = Color(0, 0, 1);  // own copy from now on
    EXPECT_EQ(rb.sharedMaterial()->color, Color(1, 0, 0));
    EXPECT_EQ(ra.sharedMaterial()->color, Color(0, 0, 1));
}

TEST_F(CameraFixture, RenderTextureCameraDrawsIntoItsTexture) {
    GameObject& go = GameObject::Create("rt");
    auto& c2 = go.AddComponent<Camera>();
    // The size differs from the 200 by 400 screen, so a pixelWidth of 32 proves the camera
    // measures its texture. It carries no MainCamera tag and must not replace cam as the main one.
    c2.targetTexture = Texture::CreateRenderTexture(32, 16);
    c2.backgroundColor = Color(0, 1, 0);
    rs.RenderFrame(tw.world);
    EXPECT_EQ(c2.targetTexture->surface().at(5, 5), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(c2.pixelWidth(), 32);
    EXPECT_EQ(Camera::main(), &cam);
}

// Boxes in one place tie on depth, so the last one in tree order shows: the renderer list must
// follow the tree through reorders, deactivation and late additions.
TEST_F(CameraFixture, EqualDepthBoxesDrawInTreeOrderAsTheTreeChanges) {
    cam.transform().setPosition({0, 0, -10});
    cam.transform().setRotation(Quat::Identity());
    GameObject& parent = GameObject::Create("parent");
    auto addBox = [&](const char* name, Color c) -> GameObject& {
        GameObject& go = GameObject::Create(name, &parent.transform());
        go.AddComponent<BoxRenderer>().setSharedMaterial(std::make_shared<Material>(c));
        return go;
    };
    GameObject& red = addBox("red", Color(1, 0, 0));
    GameObject& blue = addBox("blue", Color(0, 0, 1));
    auto shown = [&] {
        rs.RenderFrame(tw.world);
        const Rgba8 px = rs.frame().at(100, 200);
        return px.r > 100 ? 'r' : px.g > 100 ? 'g' : px.b > 100 ? 'b' : '-';
    };
    EXPECT_EQ(shown(), 'b');
    blue.transform().SetAsFirstSibling();
    EXPECT_EQ(shown(), 'r');
    red.SetActive(false);
    EXPECT_EQ(shown(), 'b');
    red.SetActive(true);
    addBox("green", Color(0, 1, 0));
    EXPECT_EQ(shown(), 'g');
}

// A box keeps its world corners between frames; moving a transform above it or changing its size
// must still move what is drawn.
TEST_F(CameraFixture, BoxDrawnWhereItsParentAndSizeNowPutIt) {
    cam.transform().setPosition({0, 0, -10});
    cam.transform().setRotation(Quat::Identity());
    cam.backgroundColor = Color::Black();
    GameObject& parent = GameObject::Create("parent");
    GameObject& go = GameObject::Create("box", &parent.transform());
    auto& box = go.AddComponent<BoxRenderer>();
    box.setSharedMaterial(std::make_shared<Material>(Color(1, 0, 0)));
    auto lit = [&](int x, int y) {
        rs.RenderFrame(tw.world);
        return rs.frame().at(x, y).r > 100;
    };
    EXPECT_TRUE(lit(100, 200));
    EXPECT_FALSE(lit(160, 200));
    parent.transform().setPosition({2, 0, 0});  // the box's own transform is untouched
    EXPECT_FALSE(lit(100, 200));
    EXPECT_TRUE(lit(160, 200));
    box.size = {8, 1, 1};                        // now it spans the old place as well
    EXPECT_TRUE(lit(100, 200));
}

// Faces wholly beside the picture are left out of the queue; one that reaches in by a pixel stays.
TEST_F(CameraFixture, FacesBesideThePictureAreLeftOutAndEdgeFacesKept) {
    cam.transform().setPosition({0, 0, -10});
    cam.transform().setRotation(Quat::Identity());
    cam.backgroundColor = Color::Black();
    GameObject& go = GameObject::Create("box");
    auto& box = go.AddComponent<BoxRenderer>();
    box.setSharedMaterial(std::make_shared<Material>(Color(1, 0, 0)));
    auto queued = [&](float x) {
        go.transform().setPosition({x, 0, 0});
        RenderQueue queue;
        cam.BeginPass();
        box.Emit(queue, cam);
        cam.EndPass();
        return queue.items().size();
    };
    EXPECT_GT(queued(0), 0u);
    EXPECT_EQ(queued(-20), 0u);   // far left
    EXPECT_EQ(queued(20), 0u);    // far right
    // About 36 px a unit at this distance: centred 3.2 units right, the box ends just inside the
    // right edge (x = 200) and must still colour the last column.
    EXPECT_GT(queued(3.2f), 0u);
    rs.RenderFrame(tw.world);
    EXPECT_GT(rs.frame().at(199, 200).r, 100);
}
