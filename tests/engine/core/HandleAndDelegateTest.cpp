/*
 * Checks that delegates and Refs notice when the object they point to is gone. Components die at
 * the end of a frame, so those tests step the world after Destroy; a plain Trackable is gone as
 * soon as its owner deletes it. A delegate with a dead receiver does nothing when called.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    int hits = 0;
    void OnHit() { ++hits; }
    // Has the same signature and effect as OnHit, so only the function itself can make two
    // delegates differ.
    void OnOther() { ++hits; }
};

// A receiver outside the world: deriving from Trackable is enough for a delegate to follow its
// lifetime.
struct Plain : Trackable {
    int hits = 0;
    void OnHit() { ++hits; }
};

TEST(DelegateTest, EqualityIsSameFunctionOnSameReceiver) {
    qftest::TestWorld t;
    auto& a = GameObject::Create("A").AddComponent<Listener>();
    auto& b = GameObject::Create("B").AddComponent<Listener>();
    EXPECT_EQ(Action(&a, &Listener::OnHit), Action(&a, &Listener::OnHit));
    EXPECT_NE(Action(&a, &Listener::OnHit), Action(&a, &Listener::OnOther));
    EXPECT_NE(Action(&a, &Listener::OnHit), Action(&b, &Listener::OnHit));
    // Lambdas cannot be compared, so the receiver and the key stand for identity; the two lambdas
    // here are different types.
    EXPECT_EQ(Action::Bind(&a, "k", [] {}), Action::Bind(&a, "k", [] {}));
    EXPECT_NE(Action::Bind(&a, "k", [] {}), Action::Bind(&a, "j", [] {}));
    auto anon = Action::Anonymous([] {});
    EXPECT_EQ(anon, anon);
    // Without a receiver or key, separately made delegates differ even when their bodies match.
    EXPECT_NE(anon, Action::Anonymous([] {}));
}

TEST(DelegateTest, CallbackOnDestroyedReceiverIsSkipped) {
    qftest::TestWorld t;
    auto& go = GameObject::Create("A");
    auto& l = go.AddComponent<Listener>();
    Action d(&l, &Listener::OnHit);
    d();
    EXPECT_EQ(l.hits, 1);
    Object::Destroy(go);
    t.Step();
    EXPECT_FALSE(d.alive());
    d();  // must not touch freed memory (ASan)

    auto plain = std::make_unique<Plain>();
    Action p(plain.get(), &Plain::OnHit);
    p();
    EXPECT_EQ(plain->hits, 1);
    // No step is needed here, as the deletion takes effect at once.
    plain.reset();
    EXPECT_FALSE(p.alive());
    p();
}

TEST(RefTest, EmptyAfterDestructionAndCasts) {
    qftest::TestWorld t;
    auto& go = GameObject::Create("A");
    Ref<Component> base(go.AddComponent<Listener>());
    auto typed = Ref<Listener>::Cast(base);
    EXPECT_TRUE(typed);
    // The cast changes the static type only; both Refs point to the same component.
    EXPECT_EQ(static_cast<Component*>(typed.get()), base.get());
    // Destroys the component and not its object, which is why go can still be used below.
    Object::Destroy(*typed);
    EXPECT_TRUE(typed);
    t.Step();
    EXPECT_FALSE(typed);
    EXPECT_FALSE(base);
    EXPECT_EQ(go.GetComponent<Listener>(), nullptr);
    Ref<GameObject> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none, nullptr);
}

}  // namespace
