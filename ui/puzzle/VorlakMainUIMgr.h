#pragma once
// The puzzle main menu: start the next stage, the cat list (with a red dot while some cat can be
// upgraded), the shop, and the way over to the island mode.
#include "framework/ui/UIBase.h"

class VorlakMainUIMgr : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakMainUIMgr> Instance;

    // Starts the profile's next stage; a finished campaign or an empty line-up gets a tip instead.
    void StartNextStage();
    void ReflashRedPoint();

protected:
    void Awake() override;
    void OnDestroy() override;
};
