/*
 * Checks loading from packages kept as folders on disk, which the fixture writes into a temporary
 * directory together with a manifest of their dependencies. The tests pass abPath to the load
 * calls, then use openCount and IsOpen to see which packages stay open, including those opened
 * only because another one needs them. All of them work on the one shared AssetBundleTools
 * instance, so its state is reset around each test. Asynchronous results are expected only after
 * the test world has been stepped.
 */
#include "framework/resources/AssetBundleTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

using net::quillfen::AssetBundleTools;
using net::quillfen::LoadedObject;
using net::quillfen::MonoTools;

namespace {

// Packages "ui" and "battle" both need "common", which needs "fonts".
class AssetBundleToolsTest : public ::testing::Test {
protected:
    // The reset comes first because the shared instance may still hold packages from an earlier
    // test. The path must be set before GetABPath, as abPath follows from it: a directory /tmp/t
    // gives /tmp/t/Android/.
    AssetBundleToolsTest() {
        AssetBundleTools::ResetForTests();
        MonoTools::ResetForTests();
        const auto root = dir.path() / "Android";
        // "fonts" points back to "common", so a walk that did not notice packages already being
        // opened would go round for ever. The manifest lies in a second Android folder inside the
        // platform folder.
        qftest::WriteFile(root / "Android/manifest.json", R"({"packages": {
            "ui": {"dependencies": ["common"]}, "battle": {"dependencies": ["common"]},
            "common": {"dependencies": ["fonts"]}, "fonts": {"dependencies": ["common"]}}})");
        qftest::WriteFile(root / "ui/CatShopWindow.prefab", R"({"name": "CatShopWindow"})");
        qftest::WriteFile(root / "ui/Texts/Hello.txt", "你好");
        qftest::WriteFile(root / "battle/Rules.json", "{}");
        qftest::WriteFile(root / "common/Shared.txt", "shared");
        qftest::WriteFile(root / "fonts/readme.txt", "f");
        tools().SetStreamingAssetsPath(dir.path().string());
        abPath = tools().GetABPath();
    }
    // This body runs before the members are destroyed, so the shared tools are reset while tw and
    // dir still exist.
    ~AssetBundleToolsTest() override {
        AssetBundleTools::ResetForTests();
        MonoTools::ResetForTests();
    }
    static AssetBundleTools& tools() { return AssetBundleTools::Instance(); }
    qftest::TempDir dir;
    qftest::TestWorld tw;
    std::string abPath;
};

}  // namespace

TEST_F(AssetBundleToolsTest, PackagesSharingADependencyOpenItOnce) {
    EXPECT_EQ(abPath, dir.path().string() + "/Android/");
    EXPECT_TRUE(tools().LoadAB(abPath, "ui"));
    EXPECT_EQ(tools().openCount(), 3u);  // ui, common and (through it) fonts; the cycle ends
    EXPECT_TRUE(tools().LoadAB(abPath, "battle"));
    // Only "battle" itself is new: 3 + 1 = 4, as "common" and "fonts" were opened for "ui".
    EXPECT_EQ(tools().openCount(), 4u);
    EXPECT_TRUE(tools().IsOpen("fonts"));
}

TEST_F(AssetBundleToolsTest, LoadsInstancesTextsAndSharedAssetsByName) {
    engine::GameObject* window = tools().LoadAssetBundle<engine::GameObject>(abPath, "ui", "CatShopWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), "CatShopWindow(Clone)");
    EXPECT_NE(tools().LoadAssetBundle<engine::GameObject>(abPath, "ui", "CatShopWindow"), window);
    // Names are paths inside the package without the extension, so this finds Texts/Hello.txt.
    EXPECT_EQ(tools().LoadAssetBundleText(abPath, "ui", "Texts/Hello"), "你好");
    auto a = tools().LoadAssetBundle<engine::TextAsset>(abPath, "common", "Shared");
    EXPECT_EQ(a, tools().LoadAssetBundle<engine::TextAsset>(abPath, "common", "Shared"));
    LoadedObject any = tools().LoadAssetBundle(abPath, "battle", "Rules");
    // An untyped load of a file that is not a prefab fills asset, while the prefab below fills
    // instance.
    EXPECT_NE(any.asset, nullptr);
    EXPECT_TRUE(tools().LoadAssetBundle(abPath, "ui", "CatShopWindow").instance);
}

TEST_F(AssetBundleToolsTest, MissingPackagesAndNamesGiveNothingAndAreNotRemembered) {
    engine::LogCapture log;
    EXPECT_FALSE(tools().LoadAB(abPath, "nope"));
    EXPECT_FALSE(tools().IsOpen("nope"));
    EXPECT_EQ(tools().LoadAssetBundleText(abPath, "ui", "Texts/Nothing"), "");
    EXPECT_EQ(tools().LoadAssetBundle<engine::GameObject>(abPath, "nope", "X"), nullptr);
    // battle/Rules.json does exist, so a name followed out of "ui" would give "{}" and not the
    // empty string.
    EXPECT_EQ(tools().LoadAssetBundleText(abPath, "ui", "../battle/Rules"), "");
    // Four of the calls above fail and each must leave an error; more than one per call is
    // accepted.
    EXPECT_GE(log.ErrorCount(), 4);
    // Created later, the package opens.
    qftest::WriteFile(dir.path() / "Android/nope/X.prefab", R"({"name": "X"})");
    // "nope" is not in the manifest either, so its folder alone is enough to open it.
    EXPECT_NE(tools().LoadAssetBundle<engine::GameObject>(abPath, "nope", "X"), nullptr);
}

TEST_F(AssetBundleToolsTest, UnloadForgetsOnePackageAndClearForgetsTheManifestToo) {
    tools().LoadAB(abPath, "ui");
    tools().UnloadAssetBundle("ui");
    tools().UnloadAssetBundle("never-open");
    EXPECT_FALSE(tools().IsOpen("ui"));
    // Unloading does not follow dependencies: "common" stays open though "ui" was what brought it
    // in.
    EXPECT_TRUE(tools().IsOpen("common"));
    tools().Clear();
    EXPECT_EQ(tools().openCount(), 0u);
    // The manifest is read again after Clear.
    qftest::WriteFile(dir.path() / "Android/Android/manifest.json", R"({"packages": {"ui": {}}})");
    tools().LoadAB(abPath, "ui");
    // The new manifest gives "ui" no dependencies, so a count of 3 here would mean the old one was
    // still in use.
    EXPECT_EQ(tools().openCount(), 1u);
}

TEST_F(AssetBundleToolsTest, WithoutAManifestAPackageStillOpensAlone) {
    std::filesystem::remove(dir.path() / "Android/Android/manifest.json");
    engine::LogCapture log;
    EXPECT_TRUE(tools().LoadAB(abPath, "ui"));
    // With no manifest the need for "common" is unknown, so just "ui" opens and the missing file
    // costs one error.
    EXPECT_EQ(tools().openCount(), 1u);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(AssetBundleToolsTest, AsyncLoadsCallBackOnceOnALaterFrame) {
    // The callbacks write to these locals by reference, so the stepping that delivers the results
    // has to happen inside this test.
    int calls = 0, misses = 0, texts = 0;
    engine::GameObject* got = nullptr;
    tools().LoadAssetBundleAsync<engine::GameObject>(
        abPath, "ui", "CatShopWindow",
        engine::Delegate<void(engine::GameObject*)>::Anonymous([&](engine::GameObject* g) { ++calls, got = g; }));
    tools().LoadAssetBundleAsync<engine::GameObject>(
        abPath, "nope", "X", engine::Delegate<void(engine::GameObject*)>::Anonymous([&](engine::GameObject* g) {
            // Counts only a null result, so a callback that brought an object would leave misses
            // at 0 and fail below.
            misses += g == nullptr;
        }));
    tools().LoadAssetBundleAsync(abPath, "ui", "Texts/Hello", engine::Delegate<void(LoadedObject)>::Anonymous([&](LoadedObject o) {
        texts += o.asset && static_cast<engine::TextAsset&>(*o.asset).text() == "你好";
    }));
    EXPECT_EQ(calls + misses + texts, 0);
    tw.Step(4);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "CatShopWindow(Clone)");
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(texts, 1);
}
