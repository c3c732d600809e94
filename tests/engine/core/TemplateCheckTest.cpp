// Broken templates and scenes: each gives a line naming its file and object path, never a crash,
// a leak or a runaway build; the content check reports them all without waking anything.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Reads its settings the way a careless component might: a wrong type throws.
class TestThrower : public Component {
public:
    TestThrower() { EnableUpdate(); }
    int count = 0;
    int updates = 0;
    // The conversion throws before the assignment, so count keeps its 0 when the setting is
    // missing or is text such as "three".
    void Deserialize(FieldReader& r) override { count = r.all().at("count").get<int>(); }

protected:
    void Update() override { ++updates; }
};
// Templates name components by this text in "type", so a component that a JSON file uses has to be
// registered.
QF_REGISTER_COMPONENT(TestThrower);

// One plain value, one object reference and one setup warning: between them they can raise a bad
// value, an unresolved name and a missing target.
class TestAimer : public Component {
public:
    float speed = 1;
    Ref<GameObject> target;
    int awakes = 0;
    void Deserialize(FieldReader& r) override {
        r("speed", speed);
        r("target", target);
    }
    void CollectSetupWarnings(std::vector<std::string>& warnings) const override {
        if (!target) warnings.push_back("没有目标");
    }

protected:
    void Awake() override { ++awakes; }
};
QF_REGISTER_COMPONENT(TestAimer);

// Counts the object itself plus its whole subtree, so a lone object gives 1.
size_t CountTree(const GameObject& go) {
    size_t n = 1;
    for (const auto& child : go.transform().children()) n += CountTree(*child);
    return n;
}

// Added directly from code and never named in a JSON file, so it goes without registration.
class Spawner : public Component {
public:
    GameObject* made = nullptr;
    // The path is taken by value because the coroutine suspends before using it; a reference to
    // the caller's temporary string would dangle by the time the routine resumes. Instantiate then
    // runs inside the routine, where a thrown setting would surface.
    Routine SpawnNextFrame(std::string path) {
        co_await NextFrame{};
        made = Instantiate(path);
    }
};

TEST(TemplateCheckTest, ASettingThatThrowsInsideARoutineLeavesAWholeObject) {
    qftest::TempDir dir;
    qftest::WriteFile(dir.path() / "prefab/Thrower.prefab",
          R"({ "name": "T", "components": [ { "type": "TestThrower", "count": "three" } ] })");
    qftest::TestWorld t(dir.path());
    LogCapture log;
    auto& spawner = t.world.CreateObject("spawner").AddComponent<Spawner>();
    t.Step();
    spawner.StartRoutine(spawner.SpawnNextFrame("prefab/Thrower"));
    // Leaves frames for the routine to resume and for the object it makes to start and update.
    t.Step(3);
    ASSERT_NE(spawner.made, nullptr);
    auto* thrower = spawner.made->GetComponent<TestThrower>();
    ASSERT_NE(thrower, nullptr);
    EXPECT_EQ(thrower->count, 0);
    // Updates show that the component was kept and woken after its settings failed, not just left
    // attached.
    EXPECT_GT(thrower->updates, 0);
    EXPECT_TRUE(log.Contains("prefab/Thrower.prefab 对象 T 组件 TestThrower: 设置读取失败"));
}

TEST(TemplateCheckTest, ATemplateThatIncludesItselfIsRefused) {
    qftest::TempDir dir;
    // Two self-references per level would double the new objects at every depth if they were
    // followed.
    qftest::WriteFile(dir.path() / "prefab/Loop.prefab",
          R"({ "name": "Loop", "children": [ { "template": "prefab/Loop" }, { "template": "prefab/Loop" } ] })");
    // A and B include each other, so the cycle shows only when the whole chain of open templates
    // is considered, not just the direct parent.
    qftest::WriteFile(dir.path() / "prefab/A.prefab", R"({ "name": "A", "children": [ { "template": "prefab/B" } ] })");
    qftest::WriteFile(dir.path() / "prefab/B.prefab", R"({ "name": "B", "children": [ { "template": "prefab/A" } ] })");
    qftest::TestWorld t(dir.path());
    LogCapture log;
    GameObject* loop = Instantiate("prefab/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(CountTree(*loop), 3u);  // the two children stay empty
    EXPECT_TRUE(log.Contains("模板包含自身"));
    GameObject* a = Instantiate("prefab/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(CountTree(*a), 3u);  // A, B, and B's refused A
}

TEST(TemplateCheckTest, TheNumberOfNodesIsCapped) {
    qftest::TempDir dir;
    // 40 x 40 x 40 leaves: more than any screen needs, built only up to the cap.
    auto fan = [](const std::string& name, const std::string& inner) {
        // Builds a template with 40 children: empty objects when inner is empty, otherwise
        // references to inner. The comma is skipped before the first child to keep the JSON valid.
        std::string s = R"({ "name": ")" + name + R"(", "children": [)";
        for (int i = 0; i < 40; ++i) s += (i ? "," : "") + (inner.empty() ? std::string("{}") : R"({ "template": ")" + inner + R"(" })");
        return s + "] }";
    };
    // Followed in full, the chain would make 1 + 40 + 1600 + 64000 = 65641 objects, which is over
    // the 50000 cap.
    qftest::WriteFile(dir.path() / "prefab/F1.prefab", fan("F1", "prefab/F2"));
    qftest::WriteFile(dir.path() / "prefab/F2.prefab", fan("F2", "prefab/F3"));
    qftest::WriteFile(dir.path() / "prefab/F3.prefab", fan("F3", ""));
    qftest::TestWorld t(dir.path());
    LogCapture log;
    GameObject* f = Instantiate("prefab/F1");
    ASSERT_NE(f, nullptr);
    EXPECT_LE(CountTree(*f), 50000u);
    EXPECT_TRUE(log.Contains("对象超过 50000 个"));
}

TEST(TemplateCheckTest, AbsurdNestingIsCutWithALine) {
    qftest::TempDir dir;
    std::string deep;
    // Each pass opens one object inside the last; with the innermost {} that makes 201 levels, and
    // the second loop closes them in turn.
    for (int i = 0; i < 200; ++i) deep += R"({ "name": "n", "children": [)";
    deep += "{}";
    for (int i = 0; i < 200; ++i) deep += "] }";
    qftest::WriteFile(dir.path() / "prefab/Deep.prefab", deep);
    // A setting nested far deeper than any value needs.
    std::string value(100000, '[');
    // As many closing brackets as opening ones, so the value is well-formed and only its depth is
    // at issue.
    value += std::string(100000, ']');
    qftest::WriteFile(dir.path() / "prefab/DeepValue.prefab",
          R"({ "name": "V", "components": [ { "type": "TestAimer", "speed": )" + value + " } ] }");
    qftest::TestWorld t(dir.path());
    LogCapture log;
    GameObject* go = Instantiate("prefab/Deep");
    ASSERT_NE(go, nullptr);
    // The tree is a single chain, so its object count equals its depth.
    EXPECT_LE(CountTree(*go), 65u);
    EXPECT_TRUE(log.Contains("prefab/Deep.prefab: 对象嵌套超过 64 层"));
    GameObject* v = Instantiate("prefab/DeepValue");
    ASSERT_NE(v, nullptr);
    // The failure stays with the one field: object V is still built and the line names the
    // component and setting.
    EXPECT_TRUE(log.Contains("prefab/DeepValue.prefab 对象 V 组件 TestAimer: 字段 \"speed\" 的值无法读取"));
}

TEST(TemplateCheckTest, TheCheckNamesFileAndObjectPathOfEveryProblem) {
    qftest::TempDir dir;
    // The faultless control: no reported line may mention it.
    qftest::WriteFile(dir.path() / "prefab/Good.prefab",
          R"({ "name": "Good", "children": [ { "name": "Eye" } ],
               "components": [ { "type": "TestAimer", "speed": 2, "target": "Eye" } ] })");
    // Arm has a misspelt field, a reference to an absent object and an unknown component type; Leg
    // names a template that has no file.
    qftest::WriteFile(dir.path() / "prefab/Bad.prefab",
          R"({ "name": "Bad", "children": [ { "name": "Arm", "components": [
                 { "type": "TestAimer", "sped": 2, "target": "Nowhere" },
                 { "type": "NoSuchThing" } ] },
               { "name": "Leg", "template": "prefab/Missing" } ] })");
    // The target "Root" resolves to the object itself, so this aimer adds no missing-target line;
    // only the text speed and the unknown "colour" count.
    qftest::WriteFile(dir.path() / "Scenes/Field.scene",
          R"({ "name": "Field", "objects": [ { "name": "Root", "colour": 1, "components": [
                 { "type": "TestAimer", "speed": "fast", "target": "Root" } ] } ] })");
    qftest::TestWorld t(dir.path());
    const auto problems = CheckTemplatesAndScenes(t.world);
    // Both fragments must occur in the same line, so a path from one problem cannot pair up with
    // the reason of another.
    auto has = [&](const std::string& a, const std::string& b) {
        for (const auto& p : problems)
            if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
        return false;
    };
    const std::string bad = "prefab/Bad.prefab 对象 Bad/Arm";
    EXPECT_TRUE(has(bad + " 组件 TestAimer", "未知字段 \"sped\""));
    EXPECT_TRUE(has(bad + " 组件 TestAimer", "引用的对象不存在: Nowhere"));
    // The unresolved name leaves target null, so the one bad reference gives this setup warning as
    // well as the line above.
    EXPECT_TRUE(has(bad + " 组件 TestAimer", "没有目标"));
    EXPECT_TRUE(has(bad, "未知组件类型 NoSuchThing"));
    EXPECT_TRUE(has("prefab/Bad.prefab 对象 Bad/Leg", "找不到模板 prefab/Missing"));
    EXPECT_TRUE(has("Scenes/Field.scene 对象 Root 组件 TestAimer", "\"speed\" 的值无法读取"));
    EXPECT_TRUE(has("Scenes/Field.scene 对象 Root", "未知字段 \"colour\""));
    for (const auto& p : problems) EXPECT_EQ(p.find("Good.prefab"), std::string::npos) << p;
    // Three lines for Arm's aimer, one for the unknown type, one for Leg and two for the scene; an
    // exact count also catches duplicates and extra lines.
    EXPECT_EQ(problems.size(), 7u);
    // Nothing was placed in the world or woken.
    EXPECT_EQ(t.world.liveComponentCount(), 0u);
}

TEST(TemplateCheckTest, DescribingReadsNothingAndListsCurrentValues) {
    qftest::TempDir dir;
    qftest::WriteFile(dir.path() / "prefab/Good.prefab",
          R"({ "name": "Good", "children": [ { "name": "Eye" } ],
               "components": [ { "type": "TestAimer", "speed": 2, "target": "Eye" } ] })");
    qftest::TestWorld t(dir.path());
    GameObject* go = Instantiate("prefab/Good");
    ASSERT_NE(go, nullptr);
    auto* aimer = go->GetComponent<TestAimer>();
    // Differs from both the file's 2 and the default 1, so the output shows which value is
    // described.
    aimer->speed = 7;
    const auto described = FieldReader::Describe(*aimer);
    // The reference is written as the object's name, the same form a template uses.
    EXPECT_EQ(described.dump(), R"({"speed":7.0,"target":"Eye"})");
    // Describing must leave the fields as they were, although their names are listed only in
    // Deserialize.
    EXPECT_FLOAT_EQ(aimer->speed, 7);
    ASSERT_TRUE(aimer->target);
}

}  // namespace
