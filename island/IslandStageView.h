#pragma once
// What the screens, the guides and the campaign bot may know of the island stage that is up, and
// the few commands they may give it. A view reads the stage controller each time it is asked and
// never writes its state; without a controller (or once it is gone) it reads as no stage.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "island/GameStep.h"

class GameCtl;
class IslandController;
class IslandData;

class IslandStageView {
public:
    // The view of the stage controller of the scene, if there is one.
    static IslandStageView Current();
    // How long the boss fight's clock runs, in seconds.
    static float BossFightSeconds();

    explicit operator bool() const;
    GameStep step() const;          // None without a stage
    int stageID() const;            // the stage last started; 0 before the first
    bool armyLoaded() const;        // the blocks' guards and the starting army are in
    bool holding() const;           // a block is held or landing
    std::shared_ptr<IslandData> heldBlock() const;  // that block, or nothing
    // The blocks not yet on the target, in stage order.
    const std::vector<std::shared_ptr<IslandData>>& offeredBlocks() const;
    // Seconds left on the boss clock as the HUD last showed them; 0 before the boss fight.
    float bossTimeLeft() const;
    // The boss fight's recruit energy: its points (0 before the fight) and its bar's fill.
    float energy() const;
    float energyFill() const;
    bool energyRunning() const;     // the bar fills (from the boss fight's start)
    IslandController* playerIsland() const;
    float heldHeight() const;       // how high a held block floats over the sea
    // Whether the army could walk to that block dropped at its own place (offset 0, 0) now:
    // a block of guards lands nowhere else.
    bool ReachesArmy(const IslandData& block) const;

    // ---- commands (each does nothing without a controller)
    bool StartNextStage() const;    // false when there is none to start
    bool StartStage(int stageID) const;
    void ChallengeBoss() const;     // the HUD's boss button
    void Pause() const;
    void Continue() const;
    // A recruit button's payment: false (and nothing spent) without that much energy.
    bool SpendEnergy(int points) const;
    // For the guides: show the drop guide on the target for the held block from now on; the
    // place of the first loose block (it puts the loose blocks in id order, as the guide counts
    // them; far away without one); the line-up's hero for the first stage's guide.
    void OpenDropGuide() const;
    engine::Vec3 CurrentBlockPos() const;
    void CreateGuideHero() const;

private:
    explicit IslandStageView(GameCtl* ctl);
    engine::Ref<GameCtl> ctl_;
};
