/*
 * On Awake it appends its own Play to the button's template actions, so a click plays the clip in
 * `SeName`; an empty name stays silent.
 */
#include "ui/puzzle/VorlakButtonSE.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIActions.h"
#include "framework/audio/AudioMgr.h"

QF_REGISTER_COMPONENT(VorlakButtonSE);
QF_REGISTER_UI_ACTION(VorlakButtonSE, Play);

void VorlakButtonSE::Deserialize(engine::FieldReader& r) { r("SeName", SeName); }

void VorlakButtonSE::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    // The action is referred to by its text name, which matches the Play registration above.
    button->templateActions.push_back({engine::Ref<engine::GameObject>(&gameObject()), "VorlakButtonSE.Play"});
}

void VorlakButtonSE::Play() {
    if (!SeName.empty()) AudioMgr::Instance().PlaySE(SeName);
}
