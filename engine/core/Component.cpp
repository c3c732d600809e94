/*
 * Passes a component's enabling, routine and update requests on to its owner's world. Update
 * wishes made before registration are only stored in the fields, while transform, name and the
 * routine calls need owner_ to be set already.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // With no owner there is no world to tell, so only the flag changes.
    if (!owner_) { enabled_ = enabled; return; }
    owner_->world().SetComponentEnabled(*this, enabled);
}

RoutineId Component::StartRoutine(Routine routine) {
    return owner_->world().routines().Start(owner_->world(), this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { owner_->world().routines().Stop(id); }
void Component::StopAllRoutines() { owner_->world().routines().StopAllOf(this); }

void Component::EnableUpdate(int order) {
    // Compared before the fields are overwritten, so repeating the same request causes no rejoin.
    const bool changed = !wantsUpdate_ || updateOrder_ != order;
    updateWishStated_ = true;
    wantsUpdate_ = true;
    updateOrder_ = order;
    if (changed && registered_) owner_->world().RejoinUpdates(*this);
}

void Component::DisableUpdate() {
    // Recorded even when updates are already off, so that ApplyDefaultUpdates respects a
    // constructor that opted out.
    updateWishStated_ = true;
    if (!wantsUpdate_) return;
    wantsUpdate_ = false;
    if (registered_) owner_->world().LeaveUpdates(*this);
}

std::string Component::TypeName() const { return ComponentRegistry::Get().NameOf(typeid(*this)); }

}  // namespace engine
