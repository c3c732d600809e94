#pragma once
// The flourish of a recruit or a level-up in a hero window ("prefab/UI/MainUI/LevelUp", made by
// EffecrFactory::CreateHeroLevelUpEffect into the window's effect container): the burst of
// Moment with a banner that pops up, says what happened and fades; gone after kSeconds.
#include "engine/core/Component.h"

class HeroLevelUpEffect : public engine::Component {
public:
    static constexpr float kSeconds = 1.2f;
    enum class Kind { Unlock, LevelUp, StarUp };

    void Play(Kind kind);
    static const char* Banner(Kind kind);

protected:
    void Start() override;

private:
    bool played_ = false;
};
