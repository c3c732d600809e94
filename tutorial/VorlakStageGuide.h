#pragma once
// The first puzzle stage: drag a block onto the board, tap a block to turn it, place another,
// then start the fight. The hand shows each move in turn and follows whatever the player does
// first; it never blocks the board or the buttons.
#include "tutorial/GuideBase.h"

class VorlakBlockUI;

class VorlakStageGuideStep : public GuideStepBasse {
public:
    enum class Phase { Drag, Rotate, DragAgain, Fight };

    void Init() override;
    void ShowGuideStep() override;
    // Moves on when the stage has moved on.
    void Tick();
    Phase phase() const { return phase_; }

private:
    void Enter(Phase phase);
    void Say(const char* text);
    VorlakBlockUI* FreeBlockButton() const;

    Phase phase_ = Phase::Drag;
    engine::Ref<VorlakBlockUI> rotating_;
    int rotatingFrom_ = -1;
    int placedAtEnter_ = 0;
};

class VorlakStageGuide : public GuideBase {
public:
    static constexpr const char* kFightButton = "btn_StartFight";
    // The stage takes moves and its curtain is up.
    static bool StageIsReady();
    static int PlacedBlocks();

    void Init() override;

protected:
    void LateUpdate() override;
};
