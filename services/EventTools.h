#pragma once
// The game-event hooks for analytics. Each reports its event through AnalyticsCtl when one is in
// the scene and on; callers rely on nothing they do.
#include "framework/core/SingletonBase.h"

class EventTools : public net::quillfen::SingletonBase<EventTools> {
public:
    void InitSDK() {}
    void LogIn();
    void LoadStage(int stageID);
    void StageWin(int stageID);
    void StageLose(int stageID);
    // soldierID: the recruit button's type number (0 army, 1 navy, 2 air).
    void CreateArmy(int stageID, int soldierID);

private:
    friend class net::quillfen::SingletonBase<EventTools>;
    EventTools() = default;
};
