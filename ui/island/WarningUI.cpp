/*
 * Blinks a warning overlay and sends PlayWarningFinished once its time is up; sent_ stops both
 * afterwards.
 */
#include "ui/island/WarningUI.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"

QF_REGISTER_COMPONENT(WarningUI);

void WarningUI::Deserialize(engine::FieldReader& r) { r("seconds", seconds); }

void WarningUI::Update() {
    if (sent_) return;
    age_ += gameObject().world().time().deltaTime;
    // Swings between 0.10 and 1.00, starting fully visible, with one blink about every 0.7 seconds
    // (2 pi / 9).
    if (auto* g = GetComponent<engine::CanvasGroup>()) g->alpha = 0.55f + 0.45f * std::cos(age_ * 9.0f);
    if (age_ < seconds) return;
    sent_ = true;
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::PlayWarningFinished);
}
