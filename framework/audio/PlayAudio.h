#pragma once
// Plays a sound effect chosen in the object's template data; meant for animation events and
// button actions set up in the data ("call": "PlayAudio.PlaySE1").
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/audio/AudioMgr.h"

class PlayAudio : public engine::Component {
public:
    SE playSE = SE::None;

    void PlaySE1();
    void PlaySE(std::shared_ptr<engine::AudioClip> clip);

    void Deserialize(engine::FieldReader& reader) override;
};
