#pragma once
// One cat head on the puzzle stage screen: asks for food when its turn's wait runs out (with a
// speech bubble), eats when a block is placed and runs off screen when the battle starts. Its
// timers and fades belong to it and stop with it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIBase.h"

class VorlakCatHead : public net::quillfen::UIBase {
public:
    const std::string img_EatMsgBG = "img_EatMsgBG";
    const std::string txt_EatMsg = "txt_EatMsg";
    static constexpr float BubbleIn = 0.5f, BubbleHold = 5.5f, BubbleOut = 0.5f;

    engine::Ref<engine::Animator> headAnimator;
    float cdTime = 0;
    engine::Ref<engine::CanvasGroup> cv_EatMsgBG;
    bool isShowEatDialog = false;
    bool isCurrentSay = false;
    engine::Action sayFinish;

    void SetCurrentSay(engine::Action sayFinished, bool isFirst);
    void WantEat();
    void Eat();
    void EatBig();
    void ShowEatDialog(const std::string& dialogMsg);
    void RunOutScreen(engine::Action runFinished);
    // Drops the turn and anything it would still call (the battle is starting).
    void StopSaying();
    // Length of a clip of the head's animation, -1 when it has none.
    float ClipLength(const char* clip) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine CallAfter(float seconds, engine::Action action);
    engine::RoutineId sayRoutine_ = 0;
    engine::TweenHandle bubble_;
};
