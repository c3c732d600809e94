/*
 * Answers the CameraShake event when its first value equals this camera's id, by passing the shake
 * type to the Animator that Awake found on the same object.
 */
#include "puzzle/VorlakCameraShake.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventCenter.h"

QF_REGISTER_COMPONENT(VorlakCameraShake);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void VorlakCameraShake::Deserialize(engine::FieldReader& r) { r("cameraID", cameraID); }

void VorlakCameraShake::Awake() { cameraAnimator = gameObject().GetComponent<engine::Animator>(); }
void VorlakCameraShake::OnEnable() { EventCenter::Instance().AddListener(EventKey::CameraShake, this, &VorlakCameraShake::Event_CameraShake); }

void VorlakCameraShake::Event_CameraShake(net::quillfen::CameraShakeArgs data) {
    if (data[0] != cameraID) return;
    engine::Animator* a = cameraAnimator.get();
    if (!a) return;
    // The type goes in before the trigger, so the transition that "go" starts already sees which
    // shake to play.
    a->SetInteger("type", data[1]);
    a->SetTrigger("go");
}
