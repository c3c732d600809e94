#pragma once
// The main menu: five pages side by side, chosen by five toggles in the bottom bar (page 0 the
// shop, 2 the stage map, 3 the heroes). The shop and hero pages start locked; a locked choice
// falls back to the stage map. Pages slide in 0.3 s. A page is as wide as the screen's canvas,
// whatever the screen's ratio, so no neighbour ever shows at the sides.
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "framework/ui/UIBase.h"

class MainUI : public net::quillfen::UIBase {
public:
    static engine::Ref<MainUI> Instance;
    static constexpr int kPageCount = 5;

    bool isUnlockShop = false, isUnlockHero = false;
    int CurrentSelIndex = 3;
    // The shop and hero pages open once the next stage is above this and, when set, the guide
    // with this id is passed (-1: no guide needed).
    int unlockNextStageAbove = 3;
    int unlockGuideID = 5;

    void InitChangePageUI();
    void UnlockHero();
    void UnlockShop();
    void LockHero();
    void LockShop();
    void ReflashRedPoint();
    // Some hero can be acquired (enough fragments) or acted on: the hero tab's dot.
    static bool AnyHeroNeedsAttention();
    void ChangeToPage(int index, bool isTween, std::function<void()> finish = {});
    // One page's width now (the strip's, which follows the canvas); 1080 without the strip.
    float PageWidth();

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Keeps the chosen page in place when the screen's ratio changes.
    void LateUpdate() override;

private:
    static std::string ToggleName(int k) { return "tog_ChangeToPage" + std::to_string(k); }
    engine::RectTransform* Strip();
    engine::TweenHandle slide_;
    float placedWidth_ = 0;  // the page width the strip was last placed for
};
