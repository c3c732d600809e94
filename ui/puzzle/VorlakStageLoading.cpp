/*
 * Times the curtain between puzzle and fight: one event at switchAt asks for the scene change, a
 * second at finishAt reports the end once the curtain has been told to go.
 */
#include "ui/puzzle/VorlakStageLoading.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventCenter.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakStageLoading);

void VorlakStageLoading::Deserialize(engine::FieldReader& r) {
    r("switchAt", switchAt);
    r("finishAt", finishAt);
}

void VorlakStageLoading::Start() {
    engine::Ref<engine::Object> self(&gameObject());
    auto seq = engine::Tweens::NewSequence();
    seq.AppendInterval(switchAt);
    seq.AppendCallback([] { EventCenter::Instance().EventTrigger(EventKey::VorlakChangeToFightScene); });
    // Intervals add up, so only the difference is appended: with switchAt 1 and finishAt 3, it
    // waits 2 more seconds.
    seq.AppendInterval(finishAt - switchAt);
    seq.AppendCallback([this] {
        engine::Object::Destroy(&gameObject());
        EventCenter::Instance().EventTrigger(EventKey::VorlakChangeToFightSceneLoadingFinished);
    });
    seq.SetUnscaled().SetLink(self);
}
