#pragma once
// Tells the player, once, when progress is not being kept: a save write failed and waits for a
// retry, or the data folder could not be made or locked. The game plays on either way; the tip
// shows in whichever mode's window is up, and is said again only after a spell of good saves.
#include <string>

#include "engine/core/Component.h"

class SaveTroubleTip : public engine::Component {
public:
    static constexpr const char* kText = "存档写入失败，当前进度无法保存";

    void Update() override;
    int timesTold() const { return told_; }

private:
    bool telling_ = false;  // the current spell of trouble was told
    int told_ = 0;
};
