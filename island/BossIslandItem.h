#pragma once
// The pieces of the boss island: plain ground at the back, ground in the notch band, and the
// breakable pieces that fill the notch until the player's ground runs into them. Each piece has
// four edge walls that are switched on where no ground is next to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class BossIslandItemBase : public engine::Component {
public:
    int i = 0, j = 0;
    engine::Ref<engine::GameObject> left, top, right, bottom;

    void ChangeCollider(bool isLeft, bool isTop, bool isRight, bool isBottom);
    // Stores the grid place and opens the walls that the piece's row needs on its own.
    virtual void SetPos(int pi, int pj, int maxi, int maxj);

    void Deserialize(engine::FieldReader& reader) override;
};

class BossIslandBlackItem : public BossIslandItemBase {
public:
    void SetPos(int pi, int pj, int maxi, int maxj) override;
};

class BossIslandNormalItem : public BossIslandItemBase {
public:
    void SetPos(int pi, int pj, int maxi, int maxj) override;
};

class BossIslandBreakableItem : public BossIslandItemBase {
public:
    engine::Ref<engine::Animator> BreakCtrl;
    bool isBreak = false;

    void BreakIsland();
    void OnTriggerEnter(engine::Collider& other) override;
    void Deserialize(engine::FieldReader& reader) override;
};
