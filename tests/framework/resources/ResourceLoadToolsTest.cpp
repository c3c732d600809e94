/*
 * Checks loading by path from a resource folder: prefabs become new instances in the world, other
 * assets are shared objects, and text can be read directly. The fixture writes a small store to a
 * temporary directory and starts the test world on it, so lookups go through the engine's real
 * resource cache and loaders. That cache is global, which is why it is cleared around each test.
 * Asynchronous loads are driven by stepping the world, and their results are compared with what
 * the synchronous calls give.
 */
#include "framework/resources/ResourceLoadTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

using net::quillfen::LoadedObject;
using net::quillfen::MonoTools;
using net::quillfen::ResourceLoadTools;

namespace {

// A stand-in for pictures: any shared asset type with a loader.
struct FakePicture : engine::Asset {};

// Registered under its name so that the "type" entry in Marked.prefab can create it.
class FwLoadMarker : public engine::Component {};
QF_REGISTER_COMPONENT(FwLoadMarker);

// A small resource store in a temporary folder.
class ResourceLoadToolsTest : public ::testing::Test {
protected:
    // Store(dir) runs in the initializer list, so the files are on disk before the world receives
    // the folder. The .pic loader ignores the file's content and makes a new object on each run,
    // which lets a test tell a shared result from a second load by comparing pointers.
    ResourceLoadToolsTest() : tw(Store(dir)) {
        MonoTools::ResetForTests();
        engine::Resources::Get().ClearCache();
        engine::Resources::Get().RegisterLoader<FakePicture>({".pic"}, [](const std::filesystem::path&) {
            return std::make_shared<FakePicture>();
        });
    }
    ~ResourceLoadToolsTest() override {
        MonoTools::ResetForTests();
        engine::Resources::Get().ClearCache();
    }
    static std::filesystem::path Store(const qftest::TempDir& d) {
        qftest::WriteFile(d.path() / "prefab/Box.prefab", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        qftest::WriteFile(d.path() / "prefab/Marked.prefab", R"({"name": "Marked", "components": [{"type": "FwLoadMarker"}]})");
        qftest::WriteFile(d.path() / "Json/Table.json", R"([1, 2])");
        qftest::WriteFile(d.path() / "Textures/Icon.pic", "x");
        return d.path();
    }
    // Looks at root objects only and skips those already marked destroyed, so a child of the same
    // name would not be counted.
    int CountNamed(const std::string& name) {
        int n = 0;
        tw.world.ForEachRoot([&](engine::GameObject& go) { n += go.name() == name && !go.isDestroyed(); });
        return n;
    }
    // Must stay declared before tw: members are built in this order, and tw's initializer writes
    // into dir. Destruction runs the other way, so the folder outlives the world.
    qftest::TempDir dir;
    qftest::TestWorld tw;
    ResourceLoadTools& tools = ResourceLoadTools::Instance();
};

}  // namespace

TEST_F(ResourceLoadToolsTest, TemplatesGiveNewInstancesAndOtherAssetsAreShared) {
    engine::GameObject* a = tools.Load<engine::GameObject>("prefab/Box");
    engine::GameObject* b = tools.Load<engine::GameObject>("prefab/Box");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Box(Clone)");
    EXPECT_EQ(a->transform().childCount(), 1);
    auto p1 = tools.Load<FakePicture>("Textures/Icon");
    auto p2 = tools.Load<FakePicture>("Textures/Icon");
    ASSERT_NE(p1, nullptr);
    // Equal pointers mean the second call got the first object back, as another run of the loader
    // would have made a new one.
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(tools.ReadResourceFile("Json/Table"), "[1, 2]");
}

TEST_F(ResourceLoadToolsTest, MissingGivesNothingWithOneLineAndMissingTextIsEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(tools.Load<engine::GameObject>("prefab/None"), nullptr);
    EXPECT_EQ(tools.Load<FakePicture>("Textures/None"), nullptr);
    EXPECT_EQ(tools.Load<engine::GameObject>("../outside"), nullptr);
    EXPECT_EQ(tools.ReadResourceFile("Json/None"), "");
    // Four lookups miss but three errors are expected, which fits one for each Load and none for
    // the text read.
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("prefab/None"));
}

TEST_F(ResourceLoadToolsTest, AComponentTypeIsTakenFromTheRootAndAMissOnlyLeavesNoInstanceBehind) {
    FwLoadMarker* m = tools.Load<FwLoadMarker>("prefab/Marked");
    ASSERT_NE(m, nullptr);
    // The caller gets the component but owns a whole new instance, reached through gameObject().
    EXPECT_EQ(m->gameObject().name(), "Marked(Clone)");
    engine::LogCapture log;
    // Box has no FwLoadMarker. An instance made just to look for one must not stay in the world,
    // or repeated misses would fill the scene.
    EXPECT_EQ(tools.Load<FwLoadMarker>("prefab/Box"), nullptr);
    // Gives a destroy that waits for the frame to end the time to finish before the roots are
    // counted.
    tw.Step();
    EXPECT_EQ(CountNamed("Box(Clone)"), 0);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(ResourceLoadToolsTest, UntypedLoadsTellInstancesFromSharedAssets) {
    LoadedObject box = tools.Load("prefab/Box");
    ASSERT_TRUE(box.instance);
    EXPECT_EQ(box.asset, nullptr);
    LoadedObject table = tools.Load("Json/Table");
    ASSERT_NE(table.asset, nullptr);
    EXPECT_EQ(static_cast<engine::TextAsset&>(*table.asset).text(), "[1, 2]");
    engine::LogCapture log;
    LoadedObject pic = tools.Load("Textures/Icon", typeid(FakePicture));
    EXPECT_NE(pic.asset, nullptr);
    // The message is logged although the load succeeds, so a captured line here does not mean a
    // failure.
    EXPECT_TRUE(log.Contains("同步加载了"));
    EXPECT_FALSE(tools.Load("nothing/here"));
}

namespace {
// Stores the frame number beside each result, so the test can prove that a callback came later
// than its request and not just that it came.
struct Arrivals : engine::Component {
    std::vector<std::pair<uint64_t, engine::GameObject*>> got;
    void OnLoaded(engine::GameObject* go) { got.push_back({gameObject().world().time().frameCount, go}); }
};
}  // namespace

TEST_F(ResourceLoadToolsTest, LoadAsyncCallsBackOnceOnALaterFrameAlsoWhenNothingIsFound) {
    auto& arrivals = engine::GameObject::Create("arrivals").AddComponent<Arrivals>();
    // Without this the scene change below would take the receiver with it, and no results could be
    // recorded.
    tw.world.DontDestroyOnLoad(arrivals.gameObject());
    tw.Step();
    const uint64_t asked = tw.world.time().frameCount;
    engine::Delegate<void(engine::GameObject*)> cb(&arrivals, &Arrivals::OnLoaded);
    tools.LoadAsync<engine::GameObject>("prefab/Box", cb);
    tools.LoadAsync<engine::GameObject>("prefab/None", cb);
    EXPECT_TRUE(arrivals.got.empty());  // never at once
    tw.world.LoadScene("Startup");      // a scene change meanwhile does not stop the loads
    tw.Step(5);
    // Two requests give two calls. The missing prefab still calls back, with null, so a caller
    // waiting for an answer is not left hanging; the checks below also expect the answers in the
    // order of the requests.
    ASSERT_EQ(arrivals.got.size(), 2u);
    EXPECT_GT(arrivals.got[0].first, asked);
    ASSERT_NE(arrivals.got[0].second, nullptr);
    EXPECT_EQ(arrivals.got[0].second->name(), "Box(Clone)");
    EXPECT_EQ(arrivals.got[1].second, nullptr);

    // Shared assets come the same way.
    int calls = 0;
    std::shared_ptr<FakePicture> pic;
    tools.LoadAsync<FakePicture>("Textures/Icon", engine::Delegate<void(std::shared_ptr<FakePicture>)>::Anonymous(
                                                      [&](std::shared_ptr<FakePicture> p) { ++calls, pic = p; }));
    tw.Step(3);
    EXPECT_EQ(calls, 1);
    // The asynchronous load and this synchronous one must end in the same shared object, not in
    // two copies.
    EXPECT_EQ(pic, tools.Load<FakePicture>("Textures/Icon"));
}

TEST_F(ResourceLoadToolsTest, AGoneRequesterGetsNoCallAndNoOrphanInstance) {
    // Derives from Trackable because the delegate is given a plain pointer, which by itself cannot
    // show that the window is gone.
    struct Window : engine::Trackable {
        int calls = 0;
        void OnLoaded(engine::GameObject*) { ++calls; }
    };
    auto window = std::make_unique<Window>();
    tools.LoadAsync<engine::GameObject>("prefab/Box", {window.get(), &Window::OnLoaded});
    window.reset();  // closed before the load came in
    tw.Step(3);
    // The prefab exists, so the load could succeed; with nobody left to take the instance, none
    // may remain in the world.
    EXPECT_EQ(CountNamed("Box(Clone)"), 0);
}
