/*
 * Lets animations act on the rest of the game: clip events switch listed objects on or off by
 * index, and leaving a state publishes a key on the event bus. Targets and key are filled in by
 * Deserialize, while the clip length lookup keeps no state.
 */
#include "combat/AnimEventHelper.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventCenter.h"

QF_REGISTER_COMPONENT(AnimEventHelper);
QF_REGISTER_COMPONENT(SoldierState);
QF_ANIMATION_EVENT(AnimEventHelper, SetEnable);
QF_ANIMATION_EVENT(AnimEventHelper, SetDisable);
QF_REGISTER_STATE_BEHAVIOUR(AnimatorEvent);

void AnimEventHelper::Deserialize(engine::FieldReader& r) { r("targets", targets); }

void AnimEventHelper::SetEnable(int index) {
    // A valid index may still hold an empty reference, so the object is tested too.
    if (index >= 0 && index < static_cast<int>(targets.size()))
        if (auto* go = targets[index].get()) go->SetActive(true);
}

void AnimEventHelper::SetDisable(int index) {
    if (index >= 0 && index < static_cast<int>(targets.size()))
        if (auto* go = targets[index].get()) go->SetActive(false);
}

void AnimatorEvent::Deserialize(engine::FieldReader& r) { r("eventKey", eventKey); }

void AnimatorEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!eventKey.empty()) net::quillfen::EventCenter::Instance().EventTrigger(std::string_view(eventKey));
}

float AnimatorExtension::GetAnimationLength(const engine::Animator& animator, std::string_view name) {
    const engine::AnimatorController* c = animator.controller();
    // A missing controller takes the same path as an unknown clip, so the array is indexed only
    // with a found one.
    const int clip = c ? c->FindClip(name) : -1;
    return clip >= 0 ? c->clips[clip].length : -1.0f;
}
