/*
 * Loads prefabs and scenes from a fixture folder into a test world and checks what comes out. A
 * probe component, registered so that files can name it, takes its settings in Deserialize and
 * notes in Awake whether they had already arrived. The prefab tests follow references into nested
 * and copied objects and expect null for files that cannot be loaded. The scene tests switch at
 * once, on the next step, or only after activation is allowed, so what they expect depends on when
 * the world is stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Has fields of different kinds, among them a number, text, an object reference, a component
// reference, a list and a colour, so one prefab can exercise the reading of them all.
class TestSpinner : public Component {
public:
    float speed = 0;
    std::string label;
    Ref<GameObject> target;
    Ref<TestSpinner> lidSpinner;
    std::vector<Vec3> points;
    Color tint;
    bool awakeSawSettings = false;
    void Deserialize(FieldReader& r) override {
        r("speed", speed);
        r("label", label);
        r("target", target);
        r("lidSpinner", lidSpinner);
        r("points", points);
        r("tint", tint);
    }
    // speed starts at 0 and the Box fixture sets 2.5, so a nonzero value here proves that settings
    // were read before Awake ran.
    void Awake() override { awakeSawSettings = speed != 0; }
};
QF_REGISTER_COMPONENT(TestSpinner);

std::filesystem::path Fixtures() { return qftest::SourceDir() / "tests/engine/core/fixtures"; }

TEST(TemplateTest, InstantiatesWithSettingsAndInFileReferences) {
    qftest::TestWorld t(Fixtures());
    GameObject* a = Instantiate("prefab/Box");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Box(Clone)");
    EXPECT_TRUE(NearlyEqual(a->transform().position(), {1, 2, 3}));
    auto* s = a->GetComponent<TestSpinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->awakeSawSettings);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->label, "盒子");
    ASSERT_TRUE(s->target);
    EXPECT_EQ(s->target->name(), "Lid");
    ASSERT_TRUE(s->lidSpinner);
    EXPECT_FLOAT_EQ(s->lidSpinner->speed, 1.0f);
    ASSERT_EQ(s->points.size(), 2u);
    EXPECT_EQ(s->points[1], (Vec3{3, 4, 5}));
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
    // Find must also return inactive children, since its result is used without a null check.
    EXPECT_FALSE(a->transform().Find("Hidden")->gameObject().activeSelf());

    GameObject* b = Instantiate("prefab/Box");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Each instance must refer to the Lid in its own tree; a reference shared between copies would
    // let one box act on the other's part.
    EXPECT_NE(b->GetComponent<TestSpinner>()->target.get(), s->target.get());
}

TEST(TemplateTest, NestedTemplatesAndCopies) {
    qftest::TestWorld t(Fixtures());
    GameObject* outer = Instantiate("prefab/Outer");
    ASSERT_NE(outer, nullptr);
    Transform* inner = outer->transform().Find("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(NearlyEqual(inner->localPosition(), {9, 0, 0}));
    EXPECT_NE(inner->Find("Lid"), nullptr);
    GameObject* copy = Instantiate(inner->gameObject(), &outer->transform());
    EXPECT_EQ(copy->name(), "Inner(Clone)");
    EXPECT_FLOAT_EQ(copy->GetComponent<TestSpinner>()->speed, 2.5f);
    // The source is a live object, not a file, so the copy must redirect references that point
    // inside the copied tree. Its target has to be its own child, not the one under the original.
    EXPECT_EQ(copy->GetComponent<TestSpinner>()->target->transform().parent(), &copy->transform());
}

TEST(TemplateTest, BrokenFilesAreLoggedNotFatal) {
    qftest::TestWorld t(Fixtures());
    LogCapture log;
    EXPECT_EQ(Instantiate("prefab/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.prefab:3:")) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_EQ(Instantiate("prefab/Missing"), nullptr);
    EXPECT_EQ(Instantiate("../etc/passwd"), nullptr);
}

TEST(SceneTest, LoadReplacesSceneButKeepsPersistentObjects) {
    qftest::TestWorld t(Fixtures());
    ASSERT_TRUE(t.world.LoadSceneImmediate("Start"));
    auto* loader = GameObject::Find("Loader");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetComponent<TestSpinner>()->target->name(), "Title");
    auto& keep = GameObject::Create("Keep");
    t.world.DontDestroyOnLoad(keep);
    // Held as a Ref because the scene switch frees the loader: a Ref then tests false, while the
    // raw pointer would dangle.
    Ref<GameObject> loaderRef(loader);
    t.world.LoadScene("Next");
    // LoadScene is carried out during the step, unlike LoadSceneImmediate above, so the results
    // are checked only after it.
    t.Step();
    EXPECT_FALSE(loaderRef);
    EXPECT_NE(GameObject::Find("NextRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(t.world.activeScene().name(), "Next");
}

TEST(SceneTest, AsyncLoadHoldsAtNinetyUntilAllowed) {
    qftest::TestWorld t(Fixtures());
    auto op = t.world.LoadSceneAsync("Next");
    // Must be set before the first step, or the load could activate the scene before the test sees
    // it waiting.
    op->allowSceneActivation = false;
    t.Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("NextRoot"), nullptr);
    op->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("NextRoot"), nullptr);

    LogCapture log;
    auto bad = t.world.LoadSceneAsync("Nowhere");
    t.Step(3);
    // A failed load also counts as done, so code that waits for isDone does not wait forever;
    // failed() tells the two outcomes apart.
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->failed());
    EXPECT_TRUE(log.Contains("Nowhere"));
}

}  // namespace
