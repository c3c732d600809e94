/*
 * Drives the state machine one frame at a time and compares the enter, stay and exit calls its
 * states record. A test describes the states as data, which the machine turns into state objects
 * during the first step, so the description must be in place before that. Condition classes are
 * registered once in a shared factory and read flags kept in each machine, so a test triggers a
 * transition by setting a flag between steps. The states write through a global pointer that the
 * fixture aims at its own trace.
 */
#include "framework/fsm/FSMBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "framework/fsm/FSMConditionFactory.h"
#include "tests/support/TestWorld.h"

using namespace net::quillfen;

namespace {

// Null outside a running fixture, in which case Note drops the text.
std::vector<std::string>* g_fsmTrace = nullptr;
void Note(const std::string& s) { if (g_fsmTrace) g_fsmTrace->push_back(s); }

// Conditions the tests switch through the machine's flags.
struct Flags {
    bool sawTarget = false;
    bool reach = false;
    int timerChecks = 0;
};

class TestFSM;
// Declared ahead because the conditions below need the flags before TestFSM is a complete type;
// the cast has to wait until after the class.
Flags& FlagsOf(FSMBase& fsm);

struct NoCond : FSMCondition {
    void Init() override { conditionID = FSMConditionID::No; }
    bool CheckCondition(FSMBase&) override { return true; }
};
struct SawCond : FSMCondition {
    void Init() override { conditionID = FSMConditionID::SawTarget; }
    bool CheckCondition(FSMBase& f) override { return FlagsOf(f).sawTarget; }
};
struct ReachCond : FSMCondition {
    void Init() override { conditionID = FSMConditionID::ReachTarget; }
    bool CheckCondition(FSMBase& f) override { return FlagsOf(f).reach; }
};
// Has a side effect, to show that conditions behind the first true one are not evaluated.
struct TimerCond : FSMCondition {
    void Init() override { conditionID = FSMConditionID::Timer; }
    // Becomes true from the hundredth check on. The tests step only a few frames, so in practice
    // it never fires and merely counts how often it was asked.
    bool CheckCondition(FSMBase& f) override { return ++FlagsOf(f).timerChecks >= 100; }
};

// Registered once for the whole test program.
const bool g_registered = [] {
    // Runs during static initialisation, before any test. KilledPlayer is left out, and the set-up
    // error test depends on that condition having no class.
    auto& f = FSMConditionFactory::Get();
    f.Add<NoCond>(FSMConditionID::No);
    f.Add<SawCond>(FSMConditionID::SawTarget);
    f.Add<ReachCond>(FSMConditionID::ReachTarget);
    f.Add<TimerCond>(FSMConditionID::Timer);
    return true;
}();

struct TracingState : FSMState {
    TracingState(FSMStateID id, std::string tag) : id(id), tag(std::move(tag)) {}
    // The machine finds a state by stateID, which is filled in here from the constructor's value.
    // Create has already run this by the time it returns.
    void Init() override { stateID = id; }
    void StateEnter(FSMBase&) override { Note("enter " + tag); }
    void StateStay(FSMBase&) override { Note("stay " + tag); }
    void StateExit(FSMBase&) override { Note("exit " + tag); }
    FSMStateID id;
    std::string tag;
};

// A machine whose states are described by the test before Start.
class TestFSM : public FSMBase {
public:
    struct Pair { FSMConditionID condition; FSMStateID target; };
    // The order of the pairs matters: conditions are checked from first to last, and the first
    // true one decides.
    struct StateSpec { FSMStateID id; std::string tag; std::vector<Pair> pairs; };
    std::vector<StateSpec> stateList;
    Flags flags;
    bool initComponentRan = false;

protected:
    void ConfigFSM() override {
        FSMBase::ConfigFSM();
        for (const auto& s : stateList) {
            auto state = FSMState::Create<TracingState>(s.id, s.tag);
            // Conditions are attached before AddState, because the move hands the state over to
            // the machine and leaves the local pointer unusable.
            for (const auto& p : s.pairs) state->AddConditioAndState(p.condition, p.target);
            AddState(std::move(state));
        }
    }
    void InitComponent() override { initComponentRan = true; }
};

// The unchecked cast is valid only while these conditions are used with TestFSM machines, as they
// are here.
Flags& FlagsOf(FSMBase& fsm) { return static_cast<TestFSM&>(fsm).flags; }

class FSMTest : public ::testing::Test {
protected:
    FSMTest() { g_fsmTrace = &trace; }
    // The trace is declared after the world and so destroyed before it. Clearing the pointer first
    // keeps a note made during the world's teardown from reaching a dead vector.
    ~FSMTest() override { g_fsmTrace = nullptr; }
    TestFSM& Make(FSMStateID start, std::vector<TestFSM::StateSpec> stateList) {
        // The component is created first and configured afterwards. That works because the start
        // state and the list are not read until the next step, so callers must not step in
        // between.
        auto& fsm = engine::GameObject::Create("unit").AddComponent<TestFSM>();
        fsm.defaultFSMStateID = start;
        fsm.stateList = std::move(stateList);
        return fsm;
    }
    qftest::TestWorld tw;
    std::vector<std::string> trace;
};

using S = FSMStateID;
using C = FSMConditionID;

}  // namespace

TEST_F(FSMTest, StartsInTheDefaultStateAndTheFirstTrueConditionDecides) {
    auto& fsm = Make(S::Idle, {{S::Idle, "idle", {{C::Timer, S::Dead}, {C::SawTarget, S::Pursuit}, {C::ReachTarget, S::Attacking}}},
                               {S::Pursuit, "pursuit", {}},
                               {S::Attacking, "attack", {}},
                               {S::Dead, "dead", {}}});
    tw.Step();  // Start and the first Update
    EXPECT_TRUE(fsm.initComponentRan);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter idle", "stay idle"}));
    // Both later conditions become true together, so their order in the list decides: SawTarget
    // stands before ReachTarget and leads to pursuit.
    fsm.flags.sawTarget = fsm.flags.reach = true;
    trace.clear();
    tw.Step();
    // The new state's stay runs in the same frame as the transition, so no frame passes without
    // one.
    EXPECT_EQ(trace, (std::vector<std::string>{"exit idle", "enter pursuit", "stay pursuit"}));
    EXPECT_EQ(fsm.flags.timerChecks, 2);  // checked before, but reach was not: one transition a frame
    tw.Step(5);
    EXPECT_EQ(fsm.currentFSMState()->stateID, S::Pursuit);  // a state with no conditions is never left
}

TEST_F(FSMTest, AnAlwaysTrueStateLastsOneFrameAndDefaultMeansTheStartState) {
    auto& fsm = Make(S::Stand, {{S::Stand, "stand", {{C::SawTarget, S::Idle}}},
                                {S::Idle, "idle", {{C::No, S::Default}}},
                                {S::Stand, "second stand", {}}});
    tw.Step();
    fsm.flags.sawTarget = true;
    // Idle is entered here although its own condition is always true; it is left only in the next
    // step, since a frame makes at most one transition.
    tw.Step();
    fsm.flags.sawTarget = false;
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"enter stand", "stay stand", "exit stand", "enter idle", "stay idle",
                                               "exit idle", "enter stand", "stay stand"}));
    EXPECT_EQ(fsm.currentFSMState(), fsm.fsmStates()[0].get());  // the first of two with that id
}

TEST_F(FSMTest, ASelfTransitionLeavesAndReentersAndDisablingKeepsTheState) {
    auto& fsm = Make(S::Idle, {{S::Idle, "idle", {{C::SawTarget, S::Idle}}}});
    tw.Step();
    fsm.flags.sawTarget = true;
    trace.clear();
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"exit idle", "enter idle", "stay idle"}));
    fsm.setEnabled(false);
    trace.clear();
    tw.Step(3);
    EXPECT_TRUE(trace.empty());
    // Cleared while the machine is off. Left set, it would cause another self transition and hide
    // whether enabling alone enters the state again.
    fsm.flags.sawTarget = false;
    fsm.setEnabled(true);
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"stay idle"}));  // no second Start, no enter
}

TEST_F(FSMTest, ATransitionToAMissingStateLeavesTheMachineInert) {
    auto& fsm = Make(S::Idle, {{S::Idle, "idle", {{C::SawTarget, S::Skill}}}});
    tw.Step();
    // The target is not in the list. The old state is still exited, then no state is current, and
    // the remaining steps record nothing.
    fsm.flags.sawTarget = true;
    trace.clear();
    tw.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"exit idle"}));
    EXPECT_EQ(fsm.currentFSMState(), nullptr);
    fsm.ChanegActiveState(S::Skill);  // a direct call with no current state is harmless
    // Naming an existing state brings the inert machine back: it is entered with no exit before
    // it.
    fsm.ChanegActiveState(S::Idle);
    EXPECT_EQ(trace.back(), "enter idle");
}

TEST_F(FSMTest, SetUpErrorsAndAnUnknownDefaultLeaveTheMachineInert) {
    struct Case { const char* what; std::vector<TestFSM::StateSpec> stateList; FSMStateID start; int errors; };
    const Case cases[] = {
        {"default names no state", {{S::Idle, "idle", {{C::No, S::Idle}}}}, S::Dead, 0},
        {"same condition twice", {{S::Idle, "idle", {{C::No, S::Idle}, {C::No, S::Dead}}}}, S::Idle, 2},
        {"condition without a class", {{S::Idle, "idle", {{C::KilledPlayer, S::Idle}}}}, S::Idle, 2},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the error counts do not add up. An unknown default logs
        // nothing, whereas both faulty condition lists log two errors.
        engine::LogCapture log;
        auto& fsm = Make(c.start, c.stateList);
        trace.clear();
        tw.Step(2);
        EXPECT_EQ(fsm.currentFSMState(), nullptr) << c.what;
        EXPECT_TRUE(trace.empty()) << c.what;
        EXPECT_EQ(log.ErrorCount(), c.errors) << c.what;
        // Destruction is deferred, so the next case's step completes it.
        engine::Object::Destroy(fsm.gameObject());
    }
}

TEST_F(FSMTest, GetConditionFindsTheFirstWithThatId) {
    auto state = FSMState::Create<TracingState>(S::Idle, "idle");
    EXPECT_EQ(state->stateID, S::Idle);
    // An absent condition gives null, not an error. The state needs no machine for these lookups.
    EXPECT_EQ(state->GetCondition(C::Timer), nullptr);
    state->AddConditioAndState(C::SawTarget, S::Pursuit);
    state->AddConditioAndState(C::Timer, S::Dead);
    ASSERT_NE(state->GetCondition(C::Timer), nullptr);
    EXPECT_EQ(state->GetCondition(C::Timer)->conditionID, C::Timer);
    EXPECT_EQ(state->TargetOf(C::Timer), S::Dead);
}

TEST_F(FSMTest, TheStartStateComesFromTemplateSettings) {
    auto& fsm = Make(S::None, {{S::Idle, "idle", {}}});
    // Settings store the state as a number, and 2 must be read as Idle. Renumbering the
    // enumeration would therefore change the meaning of saved templates.
    const nlohmann::json settings = {{"defaultFSMStateID", 2}};
    engine::FieldReader reader(settings, nullptr, "unit.prefab");
    // Has to come before the first step, because the start state is entered then. It replaces the
    // None passed to Make.
    fsm.Deserialize(reader);
    tw.Step();
    ASSERT_NE(fsm.currentFSMState(), nullptr);
    EXPECT_EQ(fsm.currentFSMState()->stateID, S::Idle);
}
