#pragma once
// The row of cat heads on the puzzle stage screen, one per battle hero: loads them, passes the
// speaking turn from head to head, has them all eat on every first block placement and run off
// when the battle starts. The stage screen owns one and gives it the heads' container.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "player/PlayerHeroTransData.h"

class VorlakCatHead;

class VorlakCatHeadGroup : public engine::Component {
public:
    engine::Ref<engine::GameObject> catContent;  // "con_CatContent"
    std::vector<engine::Ref<VorlakCatHead>> heads;  // in arrival order
    int currentCatIndex = 0;
    bool isFirst = false;

    // `loaded` runs once every head has arrived (at once for an empty roster).
    void LoadCatHeads(const std::vector<PlayerHeroTransData>& heros, engine::Action loaded);
    // Starts the speaking turns (when the stage's loading screen closes).
    void StartTurns();
    // `allLeft` runs when the last head has left (at once without heads); the turns stop.
    void RunOutAll(engine::Action allLeft);
    void EatAll();
    void Clear();
    // The head that speaks for a turn index: with 4 heads only 1..2, with 5 only 1..3 (others
    // become 1); with any other count an index at or past the end starts over at 0.
    static int SpeakerIndex(int index, int count);
    bool turnsRunning() const { return turns_; }

    void Deserialize(engine::FieldReader& r) override;

protected:
    void OnEnable() override;

private:
    void PickSpeaker();
    void OnAddNewBlock(int) { EatAll(); }
    void OnClearStage() { Clear(); }

    int session_ = 0;
    int expected_ = 0, arrived_ = 0, left_ = 0;
    bool turns_ = false;
};
