/*
 * Runs Animator through whole world frames and checks the current state, the transform, the
 * parameters and a shared event log. The fixture puts an event receiver and an Animator on one
 * object and gives the Animator a controller parsed from JSON text. Clip events reach the receiver
 * by method name, state behaviours write to the same log, and the tests compare its entries in
 * order. The log is a global, so it has to be cleared before each use. Parameters are set between
 * frames and act in the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Entries stay in call order, so comparing the whole vector checks the sequence as well as the
// content.
std::vector<std::string> gLog;

// A component that exposes methods to animation events, as the game's event forwarders do.
class EventProbe : public Component {
public:
    // The method's parameter type decides which part of the event arrives: the "string" field
    // here, "int" for Hit, "float" for Slow, nothing for Done and the whole event for Full. An
    // event {"function": "Hit", "int": 7} therefore logs "hit:7".
    void Step(const std::string& key) { gLog.push_back("step:" + key); }
    void Hit(int uid) { gLog.push_back("hit:" + std::to_string(uid)); }
    // Logs tenths as a whole number to keep float formatting out of the log: 0.1 becomes 0.1 * 10
    // = 1, logged as "slow:1". The cast cuts off any further digits.
    void Slow(float f) { gLog.push_back("slow:" + std::to_string(static_cast<int>(f * 10))); }
    void Done() { gLog.push_back("done"); }
    void Full(const AnimationEvent& e) { gLog.push_back("full:" + e.stringParameter + "@" + std::to_string(e.time)); }
};
// Makes the method reachable under its own name, which is the text that "function" holds in the
// clip data. Renaming a method means changing the JSON too.
QF_ANIMATION_EVENT(EventProbe, Step);
QF_ANIMATION_EVENT(EventProbe, Hit);
QF_ANIMATION_EVENT(EventProbe, Slow);
QF_ANIMATION_EVENT(EventProbe, Done);
QF_ANIMATION_EVENT(EventProbe, Full);
// The component is registered under a name that differs from its class name; data has to use the
// registered one.
QF_REGISTER_COMPONENT_AS(EventProbe, "AnimTestProbe");

// Logs entry to and exit from the state it is attached to. The controller data creates it by type
// name, so it must be registered below.
class ExitProbe : public StateBehaviour {
public:
    std::string key;
    // Takes "key" from the behaviour's own JSON entry. The landing state sets it to "!", which
    // turns the entries into "enter:landing!" and "exit:landing!" and so proves that the field was
    // read.
    void Deserialize(FieldReader& reader) override { reader("key", key); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { gLog.push_back("enter:" + s.name + key); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { gLog.push_back("exit:" + s.name + key); }
};
QF_REGISTER_STATE_BEHAVIOUR(ExitProbe);

// The island lift: "islandType" 1 raises, 2 lowers and reports the landing on exit.
const char* kLiftController = R"({
  "parameters": [ {"name": "islandType", "type": "int"}, {"name": "run", "type": "bool"},
                  {"name": "attack", "type": "trigger"}, {"name": "die", "type": "trigger"} ],
  "defaultState": "idle",
  "clips": [
    {"name": "idle", "length": 1, "loop": true, "events": [ {"time": 0.5, "function": "Step", "string": "tick"} ]},
    {"name": "lift", "length": 0.25, "curves": [ {"property": "localPosition.y", "keys": [[0, 0], [0.25, 2]]} ]},
    {"name": "drop", "length": 0.5, "curves": [ {"property": "localPosition.y", "keys": [[0, 2], [0.5, 0]]} ],
     "events": [ {"time": 0.25, "function": "Hit", "int": 7}, {"time": 0.5, "function": "Full", "string": "land"} ]},
    {"name": "attack", "length": 0.5, "events": [ {"time": 0, "function": "Slow", "float": 0.1},
                                                   {"time": 0.375, "function": "Done"} ]},
    {"name": "die", "length": 1.5},
    {"name": "shake", "length": 0.5, "curves": [ {"property": "localPosition.x", "relative": true,
                                                  "keys": [[0, 0], [0.25, 1], [0.5, 0]]} ]}
  ],
  "states": [
    {"name": "idle", "clip": "idle"},
    {"name": "lift", "clip": "lift"},
    {"name": "landing", "clip": "drop", "behaviours": [ {"type": "ExitProbe", "key": "!"} ]},
    {"name": "attack", "clip": "attack"},
    {"name": "die", "clip": "die"},
    {"name": "shake", "clip": "shake"}
  ],
  "transitions": [
    {"from": "any", "to": "die", "conditions": [ {"param": "die", "mode": "if"} ]},
    {"from": "idle", "to": "lift", "conditions": [ {"param": "islandType", "mode": "equals", "value": 1} ]},
    {"from": "lift", "to": "landing", "conditions": [ {"param": "islandType", "mode": "equals", "value": 2} ]},
    {"from": "landing", "to": "idle", "exitTime": 1},
    {"from": "idle", "to": "attack", "conditions": [ {"param": "attack"} ]},
    {"from": "attack", "to": "idle", "exitTime": 1}
  ]
})";

// Holds one world with a single animated object, which starts in "idle" because the controller
// names that as its default state.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries of an earlier test would otherwise still be there, as the log outlives the
        // fixture.
        gLog.clear();
        go = &GameObject::Create("island");
        go->AddComponent<EventProbe>();
        animator = &go->AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(kLiftController), "test"));
    }
    // Frames of 1/8 s: exact in binary, so event frames are exact too.
    void Step(int frames) { tw.Step(frames, 0.125); }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    float Y() const { return go->transform().localPosition().y; }

    // Members are constructed before SetUp runs, so the world already exists when
    // GameObject::Create is called there.
    qftest::TestWorld tw;
    // Plain pointers that own nothing. They dangle once the object is destroyed, so a test that
    // destroys it has to watch it through a Ref.
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

// The idle clip lasts 1 s and has its event at 0.5 s, so firings are due at 0.5, 1.5, 2.5 and so
// on.
TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerPassAtTheRightFrame) {
    Step(3);
    EXPECT_TRUE(gLog.empty());
    Step(1);  // t = 0.5
    EXPECT_EQ(gLog, (std::vector<std::string>{"step:tick"}));
    Step(7);  // t = 1.375
    EXPECT_EQ(gLog.size(), 1u);
    Step(1);  // t = 1.5, second pass
    EXPECT_EQ(gLog.size(), 2u);
    // One frame of 0.25 s moves the time from 1.5 to 1.75, still short of the next firing at 2.5.
    tw.Step(1, 2.0 / 8 * 1);  // no double firing from a longer frame either
    EXPECT_EQ(gLog.size(), 2u);
}

// Walks the full cycle idle, lift, landing, idle. The frame that takes a transition shows the new
// state at clip time 0, so the clip's own time starts counting with the following frame.
TEST_F(AnimatorTest, IntParameterDrivesLiftAndLandingWithCurvesEventsAndExitBehaviour) {
    Step(1);
    animator->SetInteger("islandType", 1);
    Step(1);  // the transition happens in this frame's evaluation
    EXPECT_EQ(State(), "lift");
    Step(1);
    // 0.125 s into a curve that rises from 0 to 2 over 0.25 s is halfway, hence 1.
    EXPECT_NEAR(Y(), 1, 1e-4f);
    Step(1);
    EXPECT_NEAR(Y(), 2, 1e-4f);
    // The lift clip does not loop and its only way out needs islandType 2, so these frames run
    // past the clip's end.
    Step(3);
    EXPECT_EQ(State(), "lift");  // holds the last pose until told
    EXPECT_NEAR(Y(), 2, 1e-4f);
    animator->SetInteger("islandType", 2);
    Step(1);
    EXPECT_EQ(State(), "landing");
    // Nothing else is logged so far: idle was left before its event at 0.5 s, and the lift clip
    // has no events.
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter:landing!"}));
    Step(2);  // 0.25 s into the drop
    // The drop curve falls from 2 to 0 over 0.5 s, so 0.25 s gives 1. The event at that same time
    // fires in this frame.
    EXPECT_NEAR(Y(), 1, 1e-4f);
    EXPECT_EQ(gLog.back(), "hit:7");
    Step(2);  // the end: the last event, then the exit time takes it back to idle
    EXPECT_NEAR(Y(), 0, 1e-4f);
    // The event at the very end of the clip must come before the exit entry. An exitTime of 1
    // means the whole clip, here 0.5 s, so both fall in the same frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter:landing!", "hit:7", "full:land@0.500000", "exit:landing!"}));
    EXPECT_EQ(State(), "idle");
}

// Shows that taking a transition clears the trigger behind it, and that "any" reaches "die"
// although idle has no such transition of its own.
TEST_F(AnimatorTest, TriggerIsConsumedAndAnyStateTransitionWins) {
    animator->SetTrigger("attack");
    Step(1);
    EXPECT_EQ(State(), "attack");
    // A trigger can be read like a bool. It is false again because the transition used it up; left
    // set, it would start a second attack on the return to idle.
    EXPECT_FALSE(animator->GetBool("attack"));
    Step(1);  // an event at time 0 fires on the state's first frame
    EXPECT_EQ(gLog, (std::vector<std::string>{"slow:1"}));
    Step(1);
    // At 0.25 s nothing new may appear: the event at time 0 has been delivered and must not
    // repeat.
    EXPECT_EQ(gLog.back(), "slow:1");
    Step(1);  // 0.375 s
    EXPECT_EQ(gLog.back(), "done");
    Step(1);
    // The fifth frame after the start brings the clip to 4 * 0.125 = 0.5 s, its full length, and
    // the exit time ends the state.
    EXPECT_EQ(State(), "idle");
    animator->SetTrigger("die");
    Step(1);
    EXPECT_EQ(State(), "die");
    // 20 frames are 2.5 s, well past the 1.5 s clip. No transition leads out of "die", so the
    // state stays.
    Step(20);
    EXPECT_EQ(State(), "die");  // "any" does not re-enter the state it leads to
    // A trigger that no transition uses waits until reset.
    animator->SetTrigger("attack");
    // Without the reset, Play would put the animator in idle with the trigger still set, and the
    // idle to attack transition would take it.
    animator->ResetTrigger("attack");
    animator->Play("idle");
    Step(2);
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, PlayClipLengthsAndStateInfo) {
    // Looks the length up by clip name; the clip need not be playing.
    EXPECT_FLOAT_EQ(animator->GetClipLength("die"), 1.5f);
    {
        LogCapture capture;
        // An unknown clip reports an error and yields 0, so callers that wait for the length do
        // not wait at all.
        EXPECT_FLOAT_EQ(animator->GetClipLength("nope"), 0);
        animator->Play("nope");
        animator->SetBool("missing", true);
        animator->SetBool("missing", true);
        EXPECT_EQ(capture.ErrorCount(), 3);  // the second unknown parameter is not repeated
    }
    // The second argument is a normalized start time: 0.5 of 1.5 s starts at 0.75 s.
    animator->Play("die", 0.5f);
    // A zero-length evaluation applies the Play without moving the time, so the start position can
    // be read exactly.
    animator->Evaluate(0);
    auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("die"));
    EXPECT_FLOAT_EQ(info.length, 1.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    // Six frames add 0.75 s to the 0.75 s start, which reaches 1.5 s, or 1.0 normalized.
    Step(6);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

// A relative curve adds its value to the position the object had when the state began, instead of
// replacing it.
TEST_F(AnimatorTest, RelativeCurveShakesAroundWhereTheObjectStands) {
    go->transform().setLocalPosition({5, 0, 0});
    animator->Play("shake");
    // After Play no frame is spent on a transition: two frames give 0.25 s, where the curve adds 1
    // to the starting 5. At 0.5 s it is back to adding 0.
    Step(2);
    EXPECT_NEAR(go->transform().localPosition().x, 6, 1e-4f);
    Step(2);
    EXPECT_NEAR(go->transform().localPosition().x, 5, 1e-4f);
}

TEST_F(AnimatorTest, ParameterCurveDrivesAFloatThatComponentsRead) {
    // The merge glow: a clip curve that code reads as a float parameter.
    auto& go2 = GameObject::Create("compose");
    auto& a = go2.AddComponent<Animator>();
    // No defaultState is given, so the animator starts in the only state there is. The "param:"
    // prefix sends the curve to a parameter rather than to the transform.
    a.SetController(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [ {"name": "glow", "type": "float", "default": 0} ],
      "clips": [ {"name": "merge", "length": 1, "curves": [ {"property": "param:glow", "keys": [[0, 0], [0.5, 1], [1, 0]]} ]} ],
      "states": [ {"name": "merge", "clip": "merge"} ]
    })"), "glow"));
    // 0.25 s lies halfway up the ramp from 0 to 1. The peak follows at 0.5 s and the value is back
    // at 0 after 1 s.
    Step(2);
    EXPECT_NEAR(a.GetFloat("glow"), 0.5f, 1e-4f);
    Step(2);
    EXPECT_NEAR(a.GetFloat("glow"), 1.0f, 1e-4f);
    Step(4);
    EXPECT_NEAR(a.GetFloat("glow"), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, FrozenByTimeScaleAndStoppedWhileInactive) {
    tw.world.time().timeScale = 0;
    // 1.25 s of real frames would have passed the event at 0.5 s, but scaled time stands still.
    Step(10);
    EXPECT_TRUE(gLog.empty());
    tw.world.time().timeScale = 1;
    animator->unscaledTime = true;
    tw.world.time().timeScale = 0;
    // The clip time was held at 0 while frozen, so four unscaled frames land exactly on the event
    // at 0.5 s.
    Step(4);
    EXPECT_EQ(gLog.size(), 1u);
    animator->unscaledTime = false;
    tw.world.time().timeScale = 1;
    // Set just before deactivation, so that the check below can tell a reset parameter from a kept
    // one.
    animator->SetInteger("islandType", 1);
    go->SetActive(false);
    Step(10);
    EXPECT_EQ(gLog.size(), 1u);
    // Re-activation starts over from the default state with default parameters.
    go->SetActive(true);
    Step(1);
    // Had islandType kept its 1, this frame would have moved the animator on to "lift".
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(animator->GetInteger("islandType"), 0);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedOnceAndDestroyDuringEventIsSafe) {
    auto& bare = GameObject::Create("bare");
    auto& a = bare.AddComponent<Animator>();
    a.SetController(AnimatorController::FromJson(nlohmann::json::parse(kLiftController), "test"));
    // The fixture's own animator runs the same controller in these frames, but its object has a
    // receiver, so the single error belongs to the bare object.
    LogCapture capture;
    tw.Step(12, 0.125);  // two passes of idle
    // The event comes up twice, at 0.5 s and 1.5 s, yet it is reported once; otherwise a looping
    // clip would fill the log.
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("Step"));
    // A code-side behaviour that destroys the object on entering a state.
    struct Killer : StateBehaviour {
        void OnStateEnter(Animator& an, const AnimatorStateInfo&) override { Object::Destroy(an.gameObject()); }
    };
    Ref<GameObject> ref(go);
    // Attaches the behaviour to this animator's "attack" state from code, with no registration or
    // JSON entry.
    animator->AddStateBehaviour("attack", std::make_shared<Killer>());
    animator->SetTrigger("attack");
    // The first frame enters "attack" and requests the destruction; the others show that the world
    // runs on without the object.
    Step(3);
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, BadControllerDataIsReportedAndSkipped) {
    LogCapture capture;
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [ {"name": "p", "type": "vector"} ],
      "clips": [ {"name": "a", "length": 1, "curves": [ {"property": "colour", "keys": [[0, 1]]} ]} ],
      "states": [ {"name": "s", "clip": "missing"} ],
      "transitions": [ {"from": "s", "to": "t"}, {"from": "s", "to": "s", "conditions": [ {"param": "p"} ]} ],
      "defaultState": "zzz"
    })"), "bad");
    // A lower bound, so that a further message for the same bad data does not break the check.
    EXPECT_GE(capture.ErrorCount(), 5);
    // The state is kept although its clip is missing, which keeps state indices usable.
    EXPECT_EQ(c->states.size(), 1u);
    // Both are dropped: one leads to an undeclared state, the other tests a parameter whose type
    // was refused.
    EXPECT_TRUE(c->transitions.empty());
    // An unknown default name falls back to the first state's index.
    EXPECT_EQ(c->defaultState, 0);
    // An animator on broken data does nothing harmful.
    auto& go2 = GameObject::Create("x");
    auto& a = go2.AddComponent<Animator>();
    // Valid JSON of the wrong shape, an array instead of an object, gives a controller without
    // states, so the state name stays empty.
    a.SetController(AnimatorController::FromJson(nlohmann::json::parse("[1, 2]"), "array"));
    Step(3);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "");
}

TEST_F(AnimatorTest, ReadsItsSettingsFromTemplateData) {
    // "controllerData" embeds the controller in the settings, while "controller" names a resource
    // path. The text is joined by hand because kLiftController is already JSON.
    auto settings = nlohmann::json::parse(std::string(R"({"speed": 2, "controllerData": )") + kLiftController + "}");
    auto& go2 = GameObject::Create("fromData");
    go2.AddComponent<EventProbe>();
    auto& a = go2.AddComponent<Animator>();
    FieldReader reader(settings, nullptr, "test");
    a.Deserialize(reader);
    EXPECT_FLOAT_EQ(a.speed, 2);
    EXPECT_TRUE(a.HasState("landing"));
    // The fixture's animator writes to the same log, so both start from an empty one.
    gLog.clear();
    // At normal speed the fixture's animator is only at 0.25 s, so the one tick can come only from
    // the doubled one.
    Step(2);  // double speed: 0.5 s of clip
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "step:tick"), 1);  // only the fast one is there yet
}

TEST(AnimatorTemplate, ControllerFromAResourcePathDrivesTheParachute) {
    gLog.clear();
    // The world takes its resources from the fixtures directory, so the prefab and its controller
    // are loaded by path.
    qftest::TestWorld tw(qftest::SourceDir() / "tests/engine/anim/fixtures");
    GameObject* chute = Instantiate("prefab/Parachute");
    ASSERT_NE(chute, nullptr);
    auto* a = chute->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->controller(), nullptr);
    EXPECT_FLOAT_EQ(a->GetClipLength("open"), 0.5f);
    tw.Step(3, 0.125);
    a->SetTrigger("open");
    tw.Step(1, 0.125);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "open");
    // The previous frame took the transition at clip time 0; four more cover the 0.5 s clip to its
    // end, where the scale has reached 1.
    tw.Step(4, 0.125);
    EXPECT_EQ(gLog, (std::vector<std::string>{"step:ParachuteOpened"}));
    EXPECT_TRUE(NearlyEqual(chute->transform().localScale(), {1, 1, 1}));
    // A controller path that names nothing is reported; the animator stays idle.
    LogCapture capture;
    auto& go = GameObject::Create("broken");
    auto& b = go.AddComponent<Animator>();
    nlohmann::json settings = {{"controller", "Anim/Missing"}};
    // The reader works on the settings object, which is kept in a named local so that it outlives
    // the reading.
    FieldReader reader(settings, nullptr, "test");
    b.Deserialize(reader);
    EXPECT_TRUE(capture.Contains("Anim/Missing"));
    tw.Step(2);
    EXPECT_EQ(b.GetCurrentAnimatorStateInfo().name, "");
}

}  // namespace
}  // namespace engine
