/*
 * Slides a strip of pages sideways to the one chosen by a toggle and keeps the tab icons and dots
 * in step with the player's progress. InitChangePageUI sets the two unlock flags that ChangeToPage
 * reads, so it has to run before the first page is placed. ChangeToPage records the page and the
 * width it was placed for, and LateUpdate compares that width with the current one to put the
 * strip right after a resize.
 */
#include "ui/island/MainUI.h"

#include "island/ShipCtl.h"
#include "ui/common/SwitchBG.h"

#include "config/hero/HeroDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/common/UITools.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/SpriteTools.h"

QF_REGISTER_COMPONENT(MainUI);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<MainUI> MainUI::Instance;

void MainUI::Deserialize(engine::FieldReader& r) {
    r("unlockNextStageAbove", unlockNextStageAbove);
    r("unlockGuideID", unlockGuideID);
    r("CurrentSelIndex", CurrentSelIndex);
}

void MainUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<MainUI>(this);
    // The ship slides the background away when it shows and back when it goes.
    ShipCtl::switchBackground = engine::ActionT<bool>::Bind(this, "switchBG", [this](bool isSpace) { SwitchBG(isSpace); });
    for (int k = 1; k <= kPageCount; ++k) {
        // Toggles are numbered from 1 and pages from 0, hence k - 1. The switch-off call is
        // ignored, or the toggle being left would ask for its own page.
        AddOnToggleValueChange(ToggleName(k), engine::ActionT<bool>::Bind(this, ToggleName(k), [this, k](bool on) {
            if (!on) return;
            AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
            ChangeToPage(k - 1, true);
        }));
    }
}

void MainUI::SwitchBG(bool isSpace) {
    if (engine::Image* bg = GetSavedComponent<engine::Image>("img_MainUIBg"))
        if (auto* slide = bg->gameObject().GetComponent<::SwitchBG>()) slide->Switch(isSpace);
}

void MainUI::Start() {
    ReflashRedPoint();
    InitChangePageUI();
    ChangeToPage(CurrentSelIndex, false);
    // A locked start page has fallen back by now, so CurrentSelIndex names the page really shown.
    // Setting the toggle without notice avoids the click sound and a second page change.
    if (engine::Toggle* t = GetSavedComponent<engine::Toggle>(ToggleName(CurrentSelIndex + 1))) t->SetIsOnWithoutNotify(true);
}

void MainUI::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::PackageItemChange, this, &MainUI::ReflashRedPoint);
    bus.AddListener(EventKey::PassNewStage, engine::Action::Bind(this, "unlock", [this] { InitChangePageUI(); }));
    // Coming back from a stage may have changed what is unlocked.
    InitChangePageUI();
    ReflashRedPoint();
}

void MainUI::InitChangePageUI() {
    const auto& p = PlayerDataCtl::Instance();
    const int next = p.GetNextStageID();
    // With the header's values, next stage 4 opens both pages once guide 5 is passed, while stage
    // 3 keeps them locked. A negative guide id skips the guide check.
    const bool open = next > unlockNextStageAbove && (unlockGuideID < 0 || p.IsPassGuide(unlockGuideID));
    if (open) {
        UnlockHero();
        UnlockShop();
    } else {
        LockHero();
        LockShop();
    }
}

void MainUI::UnlockHero() {
    UITools::SetPicture(*this, "img_ChangeToPage4Icon", SpriteTools::Instance().GetSpriteByResourcePath("Textures/UI/icon_hero", true));
    isUnlockHero = true;
}
void MainUI::UnlockShop() {
    UITools::SetPicture(*this, "img_ChangeToPage1Icon", SpriteTools::Instance().GetSpriteByResourcePath("Textures/UI/icon_shop", true));
    isUnlockShop = true;
}
void MainUI::LockHero() {
    UITools::SetPicture(*this, "img_ChangeToPage4Icon", SpriteTools::Instance().GetSpriteByResourcePath("Textures/UI/lock", true));
    isUnlockHero = false;
}
void MainUI::LockShop() {
    UITools::SetPicture(*this, "img_ChangeToPage1Icon", SpriteTools::Instance().GetSpriteByResourcePath("Textures/UI/lock", true));
    isUnlockShop = false;
}

bool MainUI::AnyHeroNeedsAttention() {
    const auto& roster = PlayerHeroDataCtl::Instance();
    const auto& bag = KnapsackCtl::Instance();
    for (const PlayerHeroTransData& h : roster.GetAllHeroData()) {
        // Without the Unlock > 0 test, a hero with no price would light the dot even at zero
        // fragments.
        if (!h.isHaveHero && h.Unlock > 0 && bag.GetItemNum(h.itemId) >= h.Unlock) return true;
        if (h.isHaveHero && roster.IsCanCtl(h.id)) return true;
    }
    return false;
}

void MainUI::ReflashRedPoint() {
    UITools::SetShown(*this, "con_ShopBoxRedPoint", false);
    if (AnyHeroNeedsAttention()) UITools::SetShown(*this, "con_HeroRedPoint", true);
    else UITools::SetShown(*this, "con_HeroRedPoint", false);
}

void MainUI::ChangeToPage(int index, bool isTween, std::function<void()> finish) {
    if (index < 0 || index >= kPageCount) return;
    // Page 2 is on toggle 3 and is not subject to a lock, so the nested call cannot fall back
    // again.
    if ((index == 0 && !isUnlockShop) || (index == 3 && !isUnlockHero)) {
        ChangeToggleValue(ToggleName(3), true);
        if (CurrentSelIndex != 2) ChangeToPage(2, isTween, std::move(finish));
        return;
    }
    CurrentSelIndex = index;
    if (engine::Toggle* t = GetSavedComponent<engine::Toggle>(ToggleName(index + 1)); t && !t->isOn()) t->SetIsOnWithoutNotify(true);
    engine::RectTransform* rt = Strip();
    if (!rt) {
        if (finish) finish();
        return;
    }
    placedWidth_ = PageWidth();
    // Page 2 sits at x = 0. At width 1080, page 0 needs 2160 and page 3 needs -1080.
    const float target = -(index - 2) * placedWidth_;
    // Stopped before either path, as a slide still running would overwrite the new position.
    slide_.Kill();
    if (!isTween) {
        rt->setAnchoredPosition({target, rt->anchoredPosition().y});
        if (finish) finish();
        return;
    }
    engine::Ref<engine::RectTransform> ref(rt);
    // Starts from where the strip is now, so a choice made in mid-slide does not jump. The
    // callback checks its reference at each step because the strip may be gone before the slide
    // ends.
    slide_ = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(rt), rt->anchoredPosition().x, target, 0.3f,
                                           [ref](const float& x) { if (ref) ref->setAnchoredPosition({x, ref->anchoredPosition().y}); })
                 .SetEase(engine::Ease::OutCubic)
                 .SetUnscaled()
                 .OnComplete([finish = std::move(finish)] { if (finish) finish(); });
}

engine::RectTransform* MainUI::Strip() {
    engine::Transform* pages = GetSavedComponent<engine::Transform>("con_Pages");
    return pages ? pages->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

float MainUI::PageWidth() {
    engine::RectTransform* rt = Strip();
    const float w = rt ? rt->rect().width : 0;
    // A zero width would put every page at x = 0, so the fallback also covers a strip that has no
    // size yet.
    return w > 0 ? w : 1080;
}

void MainUI::LateUpdate() {
    // A resize during a slide waits until the slide is over; placedWidth_ still holds the old
    // width then, so the difference is noticed. On page 3, going from 1080 to 1200 moves the strip
    // to -1200.
    if (slide_.IsActive()) return;
    const float w = PageWidth();
    if (w == placedWidth_) return;
    placedWidth_ = w;
    if (engine::RectTransform* rt = Strip()) rt->setAnchoredPosition({-(CurrentSelIndex - 2) * w, rt->anchoredPosition().y});
}
