#pragma once
// What the screens, the guides and the campaign bot may know of the puzzle stage that is up, and
// the few commands they may give it. A view reads the stage controller each time it is asked and
// never writes its state; without a controller (or once it is gone) it reads as no stage.
#include "engine/core/Ref.h"
#include "puzzle/VorlakBlock.h"
#include "puzzle/VorlakGameStpe.h"

class VorlakBlockCotroller;
class VorlakCar;
class VorlakGameCtl;

class VorlakStageView {
public:
    // The view of the stage controller of the scene, if there is one.
    static VorlakStageView Current();

    explicit operator bool() const;
    VorlakGameStpe step() const;        // None without a stage
    int stageID() const;                // -1 without a stage
    VorlakBlockPtr offeredBlock(int slot) const;  // slot 0..2, or nothing
    // How much of the board is covered, 0..1: the power the board gives the heroes.
    float boardFill() const;
    bool canStartFight() const;
    VorlakBlockCotroller* heldBlock() const;
    VorlakCar* board() const;
    int boardID() const;

    // ---- commands (each does nothing without a controller)
    void SelectBlock(int blockID) const;
    void RotateBlock(int blockID) const;

private:
    explicit VorlakStageView(VorlakGameCtl* ctl);
    engine::Ref<VorlakGameCtl> ctl_;
};
