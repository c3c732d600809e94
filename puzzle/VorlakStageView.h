#pragma once
// What the screens, the guides and the campaign bot may know of the puzzle stage that is up, and
// the few commands they may give it. A view reads the stage controller each time it is asked and
// never writes its state; without a controller (or once it is gone) it reads as no stage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "player/PlayerHeroTransData.h"
#include "puzzle/VorlakBlock.h"
#include "puzzle/VorlakGameStpe.h"

class IVorlakStageView;
class VorlakBlockCotroller;
class VorlakCar;
class VorlakGameCtl;

class VorlakStageView {
public:
    // The view of the stage controller of the scene, if there is one.
    static VorlakStageView Current();
    // The stage screen plugs in at its creation (and leaves at its destruction); the controller
    // tells it what to show through it.
    static void RegisterScreen(engine::Component& owner, IVorlakStageView& screen);
    static void UnregisterScreen(const engine::Component& owner);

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
    bool boardComplete() const;         // every board cell covered
    // The stage's plan id (its title), -1 without a stage; the heroes it started with.
    int planID() const;
    const std::vector<PlayerHeroTransData>& battleHeroes() const;
    // The line-up's and the enemy's power as the battle side counts them (0 without one).
    int lineUpPower() const;
    int enemyPower() const;

    // ---- commands (each does nothing without a controller)
    void SelectBlock(int blockID) const;
    void RotateBlock(int blockID) const;
    void StartStage(int stageID) const;
    void StartNextStage() const;        // the profile's next stage
    bool ConfirmFight() const;          // true only for the stage's first confirmation
    void OfferNewBlocks() const;        // three fresh blocks (the refresh tool)
    void Pause() const;
    void Resume() const;
    void Restart() const;
    void Exit() const;                  // back to the puzzle menu
    void Clear() const;                 // leaves the stage for another screen

private:
    explicit VorlakStageView(VorlakGameCtl* ctl);
    engine::Ref<VorlakGameCtl> ctl_;
};
