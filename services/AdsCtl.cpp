/*
 * Plays one rewarded advertisement at a time as a timed panel. ShowRewordAds creates the panel and
 * stores the reward, Update counts down and pays it, and CloseAd drops it unpaid. A live panel_ is
 * the sign that an ad is running, and the other methods test it before doing anything.
 */
#include "services/AdsCtl.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

QF_REGISTER_COMPONENT(AdsCtl);

engine::Ref<AdsCtl> AdsCtl::Instance;

void AdsCtl::Awake() {
    Instance = engine::Ref<AdsCtl>(this);
    // Ads count real seconds: they play on while the game is paused.
    EnableUpdate(0);
}

void AdsCtl::OnDestroy() {
    if (panel_) engine::Object::Destroy(*panel_);
    // An ad cut off by the end of this component pays nothing.
    reward_ = {};
}

bool AdsCtl::ShowRewordAds(engine::Action callBack) {
    if (panel_) {
        engine::Log::Info("广告正在播放");
        return false;
    }
    engine::GameObject* panel = engine::Instantiate(kPanelTemplate, &transform());
    if (!panel) {
        engine::Log::Error(std::string("没有广告面板 ") + kPanelTemplate);
        return false;
    }
    panel->setName("AdPanel");
    if (auto* rt = panel->GetComponent<engine::RectTransform>()) rt->Stretch();
    panel_ = engine::Ref<engine::GameObject>(panel);
    reward_ = std::move(callBack);
    // A time of zero or less ends the ad at the next Update, with the reward paid.
    left_ = adSeconds > 0 ? adSeconds : 0;
    // No countdown value is negative, so -1 makes ShowCountdown write the first number.
    shown_ = -1;
    isLoadingRewordAd = true;
    if (engine::Transform* close = panel->transform().Find("AdBox/btn_CloseAd"))
        if (auto* b = close->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener(engine::Action::Bind(this, "CloseAd", [this] { CloseAd(); }));
    ShowCountdown();
    return true;
}

void AdsCtl::CloseAd() {
    if (!panel_) return;
    engine::Object::Destroy(*panel_);
    panel_ = nullptr;
    reward_ = {};
    isLoadingRewordAd = false;
}

// Rounds up, so 4.2 seconds left reads 5 and a running ad does not show 0 early. The label is
// touched only when the whole second changes.
void AdsCtl::ShowCountdown() {
    if (!panel_) return;
    const int secs = static_cast<int>(std::ceil(left_));
    if (secs == shown_) return;
    shown_ = secs;
    if (engine::Transform* t = panel_->transform().Find("AdBox/txt_AdCountdown"))
        if (auto* txt = t->gameObject().GetComponent<engine::Text>()) txt->setText(std::to_string(secs));
}

void AdsCtl::Update() {
    if (!panel_) return;
    left_ -= gameObject().world().time().unscaledDeltaTime;
    if (left_ > 0) {
        ShowCountdown();
        return;
    }
    // Taken before the call, so a callback that asks for the next ad starts a fresh one.
    engine::Action reward = std::move(reward_);
    reward_ = {};
    engine::Object::Destroy(*panel_);
    panel_ = nullptr;
    isLoadingRewordAd = false;
    // All state is settled before the reward runs; clearing it afterwards would wipe an ad the
    // callback had just started.
    left_ = 0;
    reward();
}

void AdsCtl::Deserialize(engine::FieldReader& r) { r("adSeconds", adSeconds); }
