#pragma once
// The first puzzle stage: drag a block onto the board, tap a block to turn it, place another,
// then start the fight. The hand shows each move in turn and follows whatever the player does
// first; it never blocks the board or the buttons.
#include "config/core/GridTools.h"
#include "tutorial/GuideBase.h"

class VorlakBlockUI;
class VorlakCar;

class VorlakStageGuideStep : public GuideStepBasse {
public:
    enum class Phase { Drag, Rotate, DragAgain, Fight };

    void Init() override;
    void ShowGuideStep() override;
    // Moves on when the stage has moved on.
    void Tick();
    Phase phase() const { return phase_; }
    // Where a block dragged now should go.
    static engine::Vec3 FreeSpot(const VorlakCar& board, const IntGrid* shape);
    const engine::Vec3& slideTarget() const { return slideTarget_; }

private:
    void Enter(Phase phase);
    void Say(Phase phase);
    VorlakBlockUI* FreeBlockButton() const;
    VorlakBlockUI* TurnableBlockButton() const;
    // The shape the block of that button has now (turning changes it), -1 when none.
    static int ShapeOf(const VorlakBlockUI& button);

    Phase phase_ = Phase::Drag;
    engine::Ref<VorlakBlockUI> rotating_;
    int rotatingFrom_ = -1;
    int placedAtEnter_ = 0;
    engine::Vec3 slideTarget_;
    engine::Ref<engine::GameObject> fightButton_;
};

class VorlakStageGuide : public GuideBase {
public:
    // The stage takes moves and its curtain is up.
    static bool StageIsReady();
    static int PlacedBlocks();

    void Init() override;

protected:
    void LateUpdate() override;
};
