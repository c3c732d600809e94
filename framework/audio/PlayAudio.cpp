/*
 * Forwards to AudioMgr the effect stored in playSE or a clip passed in, without looping, and does
 * nothing for None or a null clip.
 */
#include "framework/audio/PlayAudio.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/UIActions.h"

QF_REGISTER_COMPONENT(PlayAudio);
QF_REGISTER_UI_ACTION(PlayAudio, PlaySE1);

void PlayAudio::PlaySE1() {
    if (playSE != SE::None) AudioMgr::Instance().PlaySE(playSE, false, {});
}

void PlayAudio::PlaySE(std::shared_ptr<engine::AudioClip> clip) {
    if (clip) AudioMgr::Instance().PlaySE(std::move(clip));
}

void PlayAudio::Deserialize(engine::FieldReader& r) { r("playSE", playSE); }
