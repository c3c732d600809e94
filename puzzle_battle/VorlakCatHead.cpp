/*
 * Runs one cat head's speaking turn, its eating and leaving animations, and its speech bubble.
 * SetCurrentSay arms a countdown that Update runs down; at zero the head asks for food, and once
 * the clip has played the stored callback hands the turn back. Animations are chosen by the
 * animator's "type" integer followed by the "go" trigger. StopSaying cancels a turn at either
 * stage.
 */
#include "puzzle_battle/VorlakCatHead.h"

#include "config/puzzle/EatDialogTools.h"
#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

QF_REGISTER_COMPONENT(VorlakCatHead);

void VorlakCatHead::Awake() {
    UIBase::Awake();
    EnableUpdate(0);
    if (auto* a = gameObject().GetComponentInChildren<engine::Animator>(true)) headAnimator = engine::Ref<engine::Animator>(a);
    cdTime = GameSettingTools::Instance().CatWantEatCdTime();
    if (auto* bg = GetSavedComponent<engine::Image>(img_EatMsgBG))
        cv_EatMsgBG = engine::Ref<engine::CanvasGroup>(bg->gameObject().GetComponent<engine::CanvasGroup>());
    if (cv_EatMsgBG) cv_EatMsgBG->alpha = 0;
    isShowEatDialog = false;
    isCurrentSay = false;
}

float VorlakCatHead::ClipLength(const char* clip) const {
    const engine::Animator* a = headAnimator.get();
    if (!a || !a->controller() || a->controller()->FindClip(clip) < 0) return -1;
    return a->GetClipLength(clip);
}

void VorlakCatHead::SetCurrentSay(engine::Action sayFinished, bool) {
    isCurrentSay = true;
    cdTime = GameSettingTools::Instance().CatWantEatCdTime();
    sayFinish = std::move(sayFinished);
}

void VorlakCatHead::Update() {
    if (!isCurrentSay) return;
    cdTime -= engine::World::Current().time().deltaTime;
    if (cdTime > 0) return;
    WantEat();
    // Cleared before the routine starts, because the callback may give the next turn to this same
    // head and set the flag again.
    isCurrentSay = false;
    if (sayRoutine_) StopRoutine(sayRoutine_);
    sayRoutine_ = StartRoutine(CallAfter(ClipLength("mayiya"), engine::Action::Bind(this, "sayFinish", [this] {
        sayRoutine_ = 0;
        // Called through a copy: with a single head in the row, the callback reaches SetCurrentSay
        // on this head and replaces sayFinish while it is still running.
        engine::Action done = sayFinish;
        done();
    })));
}

engine::Routine VorlakCatHead::CallAfter(float seconds, engine::Action action) {
    // A missing clip has length -1, so the action then runs without a wait.
    if (seconds > 0) co_await engine::WaitSeconds{seconds};
    action();
}

void VorlakCatHead::WantEat() {
    if (auto* a = headAnimator.get()) {
        a->SetInteger("type", 1);
        a->SetTrigger("go");
    }
    ShowEatDialog(EatDialogTools::Instance().GetRandomEatDialog());
}

// Restarts the countdown, so each placed block pushes back the request of the head whose turn it
// is.
void VorlakCatHead::Eat() {
    cdTime = GameSettingTools::Instance().CatWantEatCdTime() + ClipLength("eat");
    if (auto* a = headAnimator.get()) {
        a->SetInteger("type", 2);
        a->SetTrigger("go");
    }
}

void VorlakCatHead::EatBig() {
    cdTime = GameSettingTools::Instance().CatWantEatCdTime() + ClipLength("eatBig");
    if (auto* a = headAnimator.get()) {
        a->SetInteger("type", 3);
        a->SetTrigger("go");
    }
}

void VorlakCatHead::ShowEatDialog(const std::string& dialogMsg) {
    // A request made while a bubble is up is dropped, not queued; the bubble takes 6.5 s from
    // start to end.
    if (isShowEatDialog) return;
    isShowEatDialog = true;
    SetText(txt_EatMsg, dialogMsg);
    // Re-activating restarts the bubble's own animations.
    for (engine::GameObject* go : {GetSavedComponent<engine::Text>(txt_EatMsg) ? &GetSavedComponent<engine::Text>(txt_EatMsg)->gameObject() : nullptr,
                                   GetSavedComponent<engine::Image>(img_EatMsgBG) ? &GetSavedComponent<engine::Image>(img_EatMsgBG)->gameObject() : nullptr}) {
        if (!go) continue;
        go->SetActive(false);
        go->SetActive(true);
    }
    engine::CanvasGroup* cg = cv_EatMsgBG.get();
    const float total = BubbleIn + BubbleHold + BubbleOut;
    bubble_.Kill();
    // Linear easing over a range equal to the duration makes t the elapsed seconds. Alpha is 0.5
    // at t = 0.25, 1 from 0.5 to 6, and 0.5 again at 6.25.
    bubble_ = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&gameObject()), 0.0f, total, total, [cg](const float& t) {
                  if (!cg) return;
                  if (t < BubbleIn) cg->alpha = t / BubbleIn;
                  else if (t < BubbleIn + BubbleHold) cg->alpha = 1;
                  else cg->alpha = 1 - (t - BubbleIn - BubbleHold) / BubbleOut;
              })
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] {
                      if (auto* c = cv_EatMsgBG.get()) c->alpha = 0;
                      isShowEatDialog = false;
                  });
}

void VorlakCatHead::StopSaying() {
    isCurrentSay = false;
    sayFinish = {};
    if (sayRoutine_) StopRoutine(sayRoutine_);
    sayRoutine_ = 0;
}

void VorlakCatHead::RunOutScreen(engine::Action runFinished) {
    // Comes first so that a pending turn cannot call back while the head is leaving.
    StopSaying();
    if (auto* a = headAnimator.get()) {
        a->SetInteger("type", 4);
        a->SetTrigger("go");
    }
    const float len = ClipLength("leave");
    if (len <= 0) {
        runFinished();
        return;
    }
    StartRoutine(CallAfter(len, std::move(runFinished)));
}
