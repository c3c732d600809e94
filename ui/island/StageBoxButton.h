#pragma once
// One chest on the stage map's bar: open once its stage is passed. A touch says what it needs.
#include <string>

#include "engine/core/Component.h"

class StageBoxButton : public engine::Component {
public:
    bool isOpen = false;
    std::string stage;
    int stageID = 0;

    void Init(int stageID);

protected:
    void Awake() override;

private:
    void OnClick();
};
