#pragma once
// The puzzle mode's top bar: player level, XP inside the level with its progress bar, gold and
// diamonds. After a won stage it plays the gains in: the bar fills (once per level crossed, with a
// pulse of the level), then the money labels pulse. The XP is credited to the profile before any
// of that plays, so closing the game mid-animation loses nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/ui/UIBase.h"

class VorlakTopUI : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakTopUI> Instance;

    // One step of the XP animation: `xp` is the portion it shows; `levelUp` when that portion
    // completes a level (the bar fills to the end and the level pulses).
    struct XpStep {
        int64_t xp = 0;
        bool levelUp = false;
        friend bool operator==(const XpStep&, const XpStep&) = default;
    };
    // How a gain of `gain` XP on top of `totalXP` is played: one step per level crossed, then the
    // rest (a gain ending exactly on a level ends with that level's step).
    static std::vector<XpStep> PlanXpSteps(int64_t totalXP, int64_t gain);

    void ReflashTopUI();
    // Credits `xp` at once, then plays the XP and pulses each money label gained; `addFinished`
    // runs once per currency gained (gold, diamonds), after its pulse.
    void SetReportReword(int xp, int coin, int diamond, engine::Action addFinished);
    bool IsAnimating() const { return animating_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayStep(size_t index);
    void AfterXp();
    void PulseMoney(const char* label, float seconds, engine::Action done);

    std::vector<XpStep> steps_;
    int64_t shownXP_ = 0;  // the total the bar shows while animating
    int coin_ = 0, diamond_ = 0;
    engine::Action addFinished_;
    bool animating_ = false;
    // A money label waiting for its pulse keeps the count it had before the gains came in.
    bool holdGold_ = false, holdDiamond_ = false;
};
