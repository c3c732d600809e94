/*
 * Creates a guide's text bubble from a template, fills in its words and removes it on request or
 * after a delay. Awake looks up the texts and hides the close prompt and touch area, which stay
 * hidden until Onclick turns both on. A touch there only runs the caller's callback, so that
 * callback has to call HideDialog if the bubble is to go.
 */
#include "tutorial/GuideDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideLayers.h"

QF_REGISTER_COMPONENT(GuideDialog);

void GuideDialog::Awake() {
    UIBase::Awake();
    guideDialogTxt = engine::Ref<engine::Text>(GetSavedComponent<engine::Text>("txt_GuideDIalogText"));
    txt_CloseGuide = engine::Ref<engine::Text>(GetSavedComponent<engine::Text>("txt_CloseGuide"));
    if (txt_CloseGuide) txt_CloseGuide->gameObject().SetActive(false);
    // The close area only takes touches once the bubble is asked to close on one.
    HideUI<engine::Button>("btn_OtherArea");
}

GuideDialog* GuideDialog::ShowGuideDialog(const std::string& guideText, engine::Transform* container) {
    // A given container wins over the island layer; with neither, the template is instantiated
    // under a null parent.
    if (!container)
        if (engine::GameObject* c = GuideLayers::Island()) container = &c->transform();
    engine::GameObject* go = engine::Instantiate(kTemplate, container);
    GuideDialog* d = go ? go->GetComponent<GuideDialog>() : nullptr;
    if (!d) return nullptr;
    go->transform().setLocalScale({1, 1, 1});
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({});
    if (d->guideDialogTxt) d->guideDialogTxt->setText(guideText);
    return d;
}

std::string GuideDialog::text() const { return guideDialogTxt ? guideDialogTxt->text() : std::string(); }

void GuideDialog::SetHeight(float y) {
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({0, y});
}

void GuideDialog::HideDialog() { engine::Object::Destroy(gameObject()); }

void GuideDialog::Onclick(std::function<void()> callBack) {
    if (txt_CloseGuide) txt_CloseGuide->gameObject().SetActive(true);
    ShowUI<engine::Button>("btn_OtherArea");
    if (auto* b = GetSavedComponent<engine::Button>("btn_OtherArea")) {
        b->interactable = true;
        // Without this, a second Onclick call would run the old callback as well as the new one.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(engine::Action::Bind(this, "close", std::move(callBack)));
    }
}

void GuideDialog::AutoDestroy(float seconds) {
    engine::Image* mask = GetSavedComponent<engine::Image>("Mask");
    engine::Ref<GuideDialog> self(this);
    // The fade adds 0.5 s to the wait: AutoDestroy(2) removes the bubble after about 2.5 s, or
    // after 2 s when there is no Mask image. The Ref lets both callbacks do nothing if HideDialog
    // came first.
    engine::Tweens::Delay(engine::Ref<engine::Object>(this), seconds).OnComplete([self, mask] {
        if (!self) return;
        if (!mask) {
            self->HideDialog();
            return;
        }
        engine::Ref<engine::Image> m(mask);
        engine::Tweens::Fade(engine::Ref<engine::Object>(mask), [m] { return m ? m->color : engine::Color{}; },
                             [m](const engine::Color& c) { if (m) m->color = c; }, 0.0f, 0.5f)
            .OnComplete([self] { if (self) self->HideDialog(); });
    });
}
