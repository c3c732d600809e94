// Lists gathered by walking the scene (renderers, cameras, layout elements, objects by name) are
// kept until the scene's shape changes; every change of shape must be seen, or a list would
// point at an object that is gone or miss a new one.
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Has no behaviour, so adding it tests the change of shape alone.
class ShapeMarker : public Component {};

// The world is declared first because members are built in order and GameObject::Create is given
// no world, so one must already exist. The tree starts as two roots, a with child below it, then
// b.
struct StructureVersionTest : ::testing::Test {
    qftest::TestWorld tw;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& child = GameObject::Create("child", &a.transform());
};

// The cases share one world and run in order, each on the shape left by those before: child
// already hangs under b when it is destroyed, and a is inactive when it is moved.
TEST_F(StructureVersionTest, EveryChangeOfShapeIsSeenAndNothingElse) {
    const struct {
        const char* what;
        bool changesShape;
        std::function<void(StructureVersionTest&)> change;
    } cases[] = {
        {"object created", true, [](auto&) { GameObject::Create("new"); }},
        {"reparented", true, [](auto& t) { t.child.transform().SetParent(&t.b.transform()); }},
        {"sibling order", true, [](auto& t) { t.b.transform().SetAsFirstSibling(); }},
        {"deactivated", true, [](auto& t) { t.a.SetActive(false); }},
        {"component added", true, [](auto& t) { t.b.template AddComponent<ShapeMarker>(); }},
        {"renamed", true, [](auto& t) { t.b.setName("bb"); }},
        {"destroyed", true, [](auto& t) {
             // Destruction is completed by a step. The later "stepped" case shows that a step
             // alone leaves the version unchanged, so the change seen here comes from the removal.
             Object::Destroy(t.child);
             t.tw.Step();
         }},
        {"moved", false, [](auto& t) { t.a.transform().setLocalPosition({1, 2, 3}); }},
        {"stepped", false, [](auto& t) { t.tw.Step(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = tw.world.structureVersion();
        c.change(*this);
        // Compares for difference only; how far the version moves does not matter.
        EXPECT_EQ(tw.world.structureVersion() != before, c.changesShape);
    }
}

TEST_F(StructureVersionTest, ObjectsByNameFollowTheSceneInTreeOrder) {
    // Created in the reverse of tree order: first sits below a, which precedes b, so the expected
    // {first, second} cannot come from creation order.
    GameObject& second = GameObject::Create("btn", &b.transform());
    GameObject& first = GameObject::Create("btn", &child.transform());
    ASSERT_EQ(tw.world.FindAllActive("btn"), (std::vector<GameObject*>{&first, &second}));
    // The object first is hidden through its ancestor, without being switched off itself, and
    // returns when a does.
    a.SetActive(false);
    EXPECT_EQ(tw.world.FindAllActive("btn"), (std::vector<GameObject*>{&second}));
    a.SetActive(true);
    second.setName("btn_other");
    EXPECT_EQ(tw.world.FindAllActive("btn"), (std::vector<GameObject*>{&first}));
    Object::Destroy(first);
    tw.Step();
    EXPECT_TRUE(tw.world.FindAllActive("btn").empty());
    // The renamed object must be found under its new name, and the removal of its former namesake
    // must not affect it.
    EXPECT_EQ(tw.world.FindAllActive("btn_other"), (std::vector<GameObject*>{&second}));
}

}  // namespace
