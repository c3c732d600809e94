#pragma once
// The one entry through which every offer asks for a rewarded advertisement. There is no ad
// network: a stand-in panel counts down a few seconds with a close button. The reward runs once,
// when the countdown ends; closing early grants nothing. While one ad is up a second request is
// refused, so a double tap on an offer cannot grant twice.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsCtl : public engine::Component {
public:
    static engine::Ref<AdsCtl> Instance;

    static constexpr const char* kPanelTemplate = "prefab/UI/Ads/AdPanel";

    bool isLoadingRewordAd = false;  // kept for callers that ask; true while the stand-in plays
    float adSeconds = 5;

    // False (and nothing happens) while another ad is showing or the panel cannot be made.
    bool ShowRewordAds(engine::Action callBack);
    // Closes the ad without its reward.
    void CloseAd();
    bool isShowing() const { return static_cast<bool>(panel_); }
    float secondsLeft() const { return left_; }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    engine::Ref<engine::GameObject> panel_;
    engine::Action reward_;
    float left_ = 0;
    int shown_ = -1;
};
