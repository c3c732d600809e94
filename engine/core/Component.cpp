/*
 * Passes a component's enabling, routines and update wishes on to its owner's world, and keeps the
 * callbacks tied to its life. Tie files each end by whether the component is enabled at that
 * moment, and EndTies later runs one list or both. Update wishes are only recorded until the
 * component is registered; after that they also change its place in the world's ticking.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Without an owner there is no world to tell, so only the flag is kept.
    if (!owner_) { enabled_ = enabled; return; }
    owner_->world().SetComponentEnabled(*this, enabled);
}

RoutineId Component::StartRoutine(Routine routine) {
    return owner_->world().routines().Start(owner_->world(), this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { owner_->world().routines().Stop(id); }
void Component::StopAllRoutines() { owner_->world().routines().StopAllOf(this); }

void Component::EnableUpdate(int order) {
    // Compared before the fields are overwritten, so a second EnableUpdate(0) leaves the world's
    // list alone.
    const bool changed = !wantsUpdate_ || updateOrder_ != order;
    updateWishStated_ = true;
    wantsUpdate_ = true;
    updateOrder_ = order;
    if (changed && registered_) owner_->world().RejoinUpdates(*this);
}

void Component::DisableUpdate() {
    // Recorded even when ticking is already off, so ApplyDefaultUpdates respects a constructor
    // that opted out.
    updateWishStated_ = true;
    if (!wantsUpdate_) return;
    wantsUpdate_ = false;
    if (registered_) owner_->world().LeaveUpdates(*this);
}

// Derived members are already destroyed here, so an end run now must not touch them.
Component::~Component() { EndTies(true); }

void Component::Tie(std::function<void()> end) {
    if (!end) return;
    if (isDestroyed()) {  // nothing would run it later
        end();
        return;
    }
    (enabledCalled_ ? untilDisable_ : untilDestroy_).push_back(std::move(end));
}

bool Component::TieTo(const Object* receiver, std::function<void()> end) {
    const auto* component = dynamic_cast<const Component*>(receiver);
    if (!component) return false;
    // The receiver was handed over as a callback's owner, which only reads it; tying changes no
    // state the callback can see.
    const_cast<Component*>(component)->Tie(std::move(end));
    return true;
}

void Component::EndTies(bool all) {
    // An end may tie anew (an unsubscribe that subscribes); those wait for the next round.
    auto ending = std::move(untilDisable_);
    untilDisable_.clear();
    if (all) {
        auto rest = std::move(untilDestroy_);
        untilDestroy_.clear();
        // Ends from the enabled period run first, then the others, each group in the order tied.
        ending.insert(ending.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    }
    for (auto& end : ending) end();
}

std::string Component::TypeName() const { return ComponentRegistry::Get().NameOf(typeid(*this)); }

}  // namespace engine
