#include "tutorial/GuideBase.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerDataCtl.h"
#include "tutorial/GuideLayers.h"
#include "tutorial/GuideMask.h"

engine::Ref<engine::GameObject> GuideBase::guideObj;

void GuideBase::Awake() {
    // The hand and the mask's hole follow their target every frame.
    EnableUpdate();
}

void GuideBase::Init() { guideStepBasses.clear(); }

GuideStepBasse* GuideBase::ShowGuide(int guideID) {
    if (cleared()) return nullptr;
    for (const auto& s : guideStepBasses)
        if (s->guideID == guideID) {
            s->ShowGuideStep();
            return s.get();
        }
    return nullptr;
}

void GuideBase::HideGuide(int guideID) {
    for (const auto& s : guideStepBasses)
        if (s->guideID == guideID) {
            s->HideGuideStep();
            return;
        }
}

void GuideBase::ClearGuide() {
    if (cleared_) return;
    cleared_ = true;
    for (const auto& s : guideStepBasses) s->ClearGuide();
    if (isDestroy) return;
    if (maskObj) engine::Object::Destroy(*maskObj);
    maskObj = {};
    // Deferred to the end of the frame: a step may be clearing its own guide from a handler.
    engine::Object::Destroy(gameObject());
}

void GuideBase::Skip(const std::string& why) {
    if (cleared()) return;
    engine::Log::Info("跳过引导 " + std::to_string(GuideID) + "：" + why);
    ClearGuide();
}

void GuideBase::Finish() {
    if (cleared()) return;
    PlayerDataCtl::Instance().PassGuide(GuideID);
    ClearGuide();
}

void GuideBase::CreateMask() {
    engine::GameObject* container = GuideLayers::Island();
    engine::GameObject* m = engine::Instantiate(GuideMask::kTemplate, container ? &container->transform() : nullptr);
    if (!m) return;
    if (auto* rt = m->GetComponent<engine::RectTransform>()) rt->Stretch();
    maskObj = engine::Ref<engine::GameObject>(m);
    // Behind the hands and bubbles of the guide, which come later in the container.
    m->transform().SetSiblingIndex(0);
    if (GuideMask* mask = m->GetComponent<GuideMask>()) {
        engine::Ref<GuideBase> self(this);
        mask->OnSkip([self] {
            // The player chose to leave the guide: it does not come back.
            if (self) self->Finish();
        });
    }
}

GuideMask* GuideBase::mask() const { return maskObj ? maskObj->GetComponent<GuideMask>() : nullptr; }

void GuideBase::LateUpdate() {
    if (cleared()) return;
    GuideStepBasse* shown = nullptr;
    for (const auto& s : guideStepBasses) {
        s->Follow();
        if (s->handShown()) shown = s.get();
    }
    if (GuideMask* m = mask()) {
        // The mask only darkens while the hand has something to point at; between steps, and
        // while the target is away, the screen is the player's.
        engine::Rect r;
        const bool pointing = shown && shown->TargetScreenRect(r);
        if (m->gameObject().activeSelf() != pointing) m->gameObject().SetActive(pointing);
        if (pointing) m->SetHole(r);
    }
}

void GuideBase::OnDestroy() {
    isDestroy = true;
    for (const auto& s : guideStepBasses) s->ClearGuide();
    if (maskObj) engine::Object::Destroy(*maskObj);
}
