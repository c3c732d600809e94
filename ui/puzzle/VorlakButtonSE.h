#pragma once
// Gives a button its click sound, chosen per button in the template ("SeName": a clip under
// "Audio/SE/"). The sound rides on the button's template calls, so screens that replace the
// button's code actions keep it.
#include <string>

#include "engine/core/Component.h"

class VorlakButtonSE : public engine::Component {
public:
    std::string SeName = "SE_UI_Button";

    void Play();
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
};
