#pragma once
// What the puzzle stage controller needs from the modules built on top of it. The battle and the
// stage screens link against puzzle/, never the other way round, so they register an
// implementation at creation; the controller checks the owner is still alive on every use.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/ReportType.h"
#include "puzzle/VorlakBlock.h"

// The auto-battle side of a stage.
class IVorlakBattle {
public:
    virtual ~IVorlakBattle() = default;
    // Loads the battle scene, the enemy and the heroes of `stageID`, then calls `loaded(true)`;
    // `loaded(false)` when the stage cannot be fought (no battle scene, no enemy), so loading
    // never hangs.
    virtual void InitData(int stageID, std::function<void(bool)> loaded) = 0;
    // Once, when the player confirms the fight.
    virtual void RefreshHeroSkill() = 0;
    virtual int GetTotalPower() const = 0;
    // The stage enemy's power on the same scale as the line-up's (0 when unknown).
    virtual int GetEnemyPower() const { return 0; }
    // The win or lose report.
    virtual void ShowReport(ReportType type) = 0;
};

// The stage screen around the board (block buttons, fight button, loading screen, cat heads).
class IVorlakStageView {
public:
    virtual ~IVorlakStageView() = default;
    virtual void ShowStageUI() = 0;
    virtual void ShowMainUI() = 0;
    // A short message to the player (a stage that cannot start, the end of the campaign).
    virtual void ShowTip(const std::string& text) = 0;
    virtual void ShowControlMask(bool show) = 0;
    // The stage has loaded and its minimum loading time has passed: the loading curtain goes.
    virtual void FinishLoading() {}
    virtual void SetBlockItemData(int index, const VorlakBlock& block) = 0;
    virtual void ChangeItemSprite(int index, int picID) = 0;
    virtual void UseBlock(int blockID) = 0;
    virtual void ReflashFightBtnType() = 0;
    // One cat head per battle hero; `done` once every head is in.
    virtual void LoadCatHeads(std::function<void()> done) = 0;
    // The perfect-reward window in its Get mode; `closed` when the player is done with it.
    virtual void ShowGetPrefectRewordWindow(std::function<void()> closed) = 0;
};

// A registered implementation and the component that owns it.
template <class I>
class VorlakHook {
public:
    void Set(engine::Component& owner, I& impl) {
        owner_ = engine::Ref<engine::Component>(&owner);
        impl_ = &impl;
    }
    // Forgets the implementation if `owner` registered it.
    void Clear(const engine::Component& owner) {
        if (owner_.get() == &owner || !owner_) { owner_.reset(); impl_ = nullptr; }
    }
    I* get() const { return owner_ ? impl_ : nullptr; }

private:
    engine::Ref<engine::Component> owner_;
    I* impl_ = nullptr;  // lives as long as owner_
};
