#pragma once
// A floating damage number over a fighter: rises, fades and removes itself. White for an attack,
// gold for a skill.
#include <string>

#include "engine/core/Component.h"

class VorlakDamageText : public engine::Component {
public:
    float rise = 90;        // canvas units
    float lifetime = 0.9f;  // seconds at normal pace

    void Show(const std::string& text, bool fromSkill, float pace);
    void Deserialize(engine::FieldReader& r) override;
};
