// One-shot effects: the appear effect's scale and sound, self-removing effects that were removed
// earlier with their parent, particle scaling, and the animation helpers.
#include "combat/AnimEventHelper.h"
#include "combat/DestorySelf.h"
#include "combat/EffecrFactory.h"
#include "combat/ParticleAutoScale.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/combat/CombatFixture.h"

namespace {

using engine::Vec3;

class EffectsTest : public qftest::CombatTest {};

// A volume of 1.6 goes straight into the local scale, while -1 falls back to 1. The effect removes
// itself within 1.5 s of stepping, so its raw pointer must not be used after that; the `Ref` made
// beforehand turns false instead of dangling.
TEST_F(EffectsTest, TheAppearEffectIsPlacedScaledAndRemovesItself) {
    auto& parent = engine::GameObject::Create("island");
    auto* fx = EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, &parent.transform(), {1, 0, 2}, 1.6f);
    ASSERT_NE(fx, nullptr);
    engine::Ref<engine::GameObject> ref(fx);
    EXPECT_EQ(fx->transform().localPosition(), (Vec3{1, 0, 2}));
    EXPECT_FLOAT_EQ(fx->transform().localScale().x, 1.6f);
    // An unknown model's volume never turns the effect inside out.
    auto* odd = EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, &parent.transform(), {}, -1);
    EXPECT_FLOAT_EQ(odd->transform().localScale().x, 1.0f);
    StepSeconds(1.5);
    EXPECT_FALSE(ref);

    engine::LogCapture log;
    // The value 9 is cast in from outside the effects that have a path. The factory answers it
    // with null and a log line, so callers have to check the result.
    EXPECT_EQ(EffecrFactory::Instance().CreateSoldierEffect(static_cast<SoldierEffect>(9), &parent.transform(), {}, 1), nullptr);
    EXPECT_TRUE(log.Contains("没有配置对应路径"));
}

TEST_F(EffectsTest, AWaitingSelfRemovalDiesWithItsParent) {
    auto& parent = engine::GameObject::Create("unit");
    auto& child = engine::GameObject::Create("puff", &parent.transform());
    auto& self = child.AddComponent<DestorySelf>();
    self.delay = 0.5f;
    int notified = 0;
    // One listener serves both halves of the test. The counter must still be 0 after the parent
    // takes the first object away, and exactly 1 after the second object has run its full delay.
    const auto listener = engine::Delegate<void(engine::GameObject&)>::Anonymous([&](engine::GameObject&) { ++notified; });
    self.beforeDestroy.push_back(listener);
    Step();
    engine::Object::Destroy(&parent);
    // A whole second is well past the 0.5 s delay, so a wait that outlived its object would have
    // announced itself by now.
    StepSeconds(1);
    EXPECT_EQ(notified, 0);

    auto& alone = engine::GameObject::Create("puff").AddComponent<DestorySelf>();
    alone.delay = 0.2f;
    alone.beforeDestroy.push_back(listener);
    engine::Ref<engine::GameObject> ref(&alone.gameObject());
    StepSeconds(0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(notified, 1);

    // Hidden before its time (its unit fell and was deactivated): it goes once shown again.
    auto& hidden = engine::GameObject::Create("flash").AddComponent<DestorySelf>();
    hidden.delay = 0.2f;
    engine::Ref<engine::GameObject> flash(&hidden.gameObject());
    Step();
    // The 0.5 s spent hidden is longer than the 0.2 s delay, yet the object must still exist
    // afterwards. The removal completes only once the object is active and stepped again.
    flash->SetActive(false);
    StepSeconds(0.5);
    ASSERT_TRUE(flash);
    flash->SetActive(true);
    StepSeconds(0.5);
    EXPECT_FALSE(flash);
}

TEST_F(EffectsTest, ParticlesScaleWithTheEffectAndAZeroScaleIsRefused) {
    auto& root = engine::GameObject::Create("fx");
    root.transform().setLocalScale({2, 2, 2});
    auto& a = engine::GameObject::Create("a", &root.transform());
    a.AddComponent<engine::ParticleEmitter>();
    // The child and its emitter exist before the scaler is added, because the next line expects
    // the list to be filled already without any call or step in between.
    auto& scaler = root.AddComponent<ParticleAutoScale>();
    ASSERT_EQ(scaler.particleSystems.size(), 1u);
    scaler.SetScale(4);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 4);
    EXPECT_FLOAT_EQ(scaler.rate, 0.5f);
    // Zero is refused outright: the rate stays at the 0.5 left by the previous call, so the
    // refused value leaves no trace in later scaling.
    scaler.SetScale(0);
    EXPECT_FLOAT_EQ(scaler.rate, 0.5f);
    scaler.SetIsParticleShow(false);
    EXPECT_FALSE(a.activeSelf());
}

TEST_F(EffectsTest, AnimationHelpersSwitchPartsAnnounceExitsAndMeasureClips) {
    auto& root = engine::GameObject::Create("model");
    auto& part = engine::GameObject::Create("part", &root.transform());
    auto& helper = root.AddComponent<AnimEventHelper>();
    helper.targets = {&part};
    helper.SetDisable(0);
    EXPECT_FALSE(part.activeSelf());
    helper.SetEnable(0);
    // `targets` holds one part, so 5 is past its end. The call must be ignored, and the part stays
    // as `SetEnable(0)` left it.
    helper.SetEnable(5);
    EXPECT_TRUE(part.activeSelf());

    auto& animator = root.AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "go", "type": "trigger"}], "defaultState": "a",
        "clips": [{"name": "a", "length": 2}, {"name": "b", "length": 0.5}],
        "states": [{"name": "a", "clip": "a"}, {"name": "b", "clip": "b"}],
        "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "go", "mode": "if"}]}]})"), "test");
    ASSERT_TRUE(controller);
    animator.SetController(controller);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationLength(animator, "b"), 0.5f);
    // A clip name the controller lacks gives -1, which cannot be mistaken for the length of a real
    // clip.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationLength(animator, "c"), -1.0f);
    auto left = std::make_shared<AnimatorEvent>();
    // The key is given as text and has to match the name of the event that the listener below
    // waits for.
    left->eventKey = "HeroSkillFinished";
    animator.AddStateBehaviour("a", left);
    int heard = 0;
    net::quillfen::EventCenter::Instance().AddListener(net::quillfen::EventKey::HeroSkillFinished,
                                                       engine::Action::Anonymous([&] { ++heard; }));
    // This step lets the animator settle in its default state "a" first, so the trigger causes a
    // real exit from it. The exit is announced once; the second of the two later frames, already
    // in "b", must not add another.
    Step();
    animator.SetTrigger("go");
    Step(2);
    EXPECT_EQ(heard, 1);
}

}  // namespace
