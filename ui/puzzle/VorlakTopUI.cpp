/*
 * Draws the player's level, XP and money, either at once in ReflashTopUI or as an animated report.
 * SetReportReword plans the XP steps and PlayStep plays them in turn, each starting the next when
 * it ends, until AfterXp begins the money pulses. While animating_ or a hold flag is set,
 * ReflashTopUI leaves the matching labels alone, so change events do not overwrite what is
 * playing.
 */
#include "ui/puzzle/VorlakTopUI.h"

#include <string>
#include <string_view>

#include "config/shop/UserLevelTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/format/GoldFormatTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::GoldFormatTools;

QF_REGISTER_COMPONENT(VorlakTopUI);

engine::Ref<VorlakTopUI> VorlakTopUI::Instance;

// If the next levels need 100 and then 200 XP, a gain of 350 gives {100, true}, {200, true}, {50,
// false}, and a gain of 300 gives just the first two. A gain of 0 still gives one step, {0,
// false}. The need > 0 test also keeps the loop finite: a step of 0 would never reduce the rest.
std::vector<VorlakTopUI::XpStep> VorlakTopUI::PlanXpSteps(int64_t totalXP, int64_t gain) {
    const auto& levels = UserLevelTools::Instance();
    std::vector<XpStep> steps;
    int64_t p = totalXP, rest = gain;
    do {
        const int64_t need = levels.GetUpdateRequireXP(p);
        // Past the last level nothing more can be crossed: the rest is one plain step.
        if (need > 0 && need <= rest && levels.IsPlayerUpdate(p, rest)) {
            steps.push_back({need, true});
            p += need;
            rest -= need;
        } else {
            steps.push_back({rest, false});
            rest = 0;
        }
    } while (rest > 0);
    return steps;
}

void VorlakTopUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakTopUI>(this);
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::GoldOrDiamondChange, this, &VorlakTopUI::ReflashTopUI);
    bus.AddListener(EventKey::ReflashPlayerData, this, &VorlakTopUI::ReflashTopUI);
}

void VorlakTopUI::OnEnable() {
    if (!animating_) ReflashTopUI();
}

void VorlakTopUI::OnDestroy() {
    // Cleared only if it still points here, so a bar that has since taken its place stays
    // registered.
    if (Instance.get() == this) Instance = {};
}

void VorlakTopUI::ReflashTopUI() {
    auto& fmt = GoldFormatTools::Instance();
    auto& bag = KnapsackCtl::Instance();
    auto& profile = PlayerDataCtl::Instance();
    if (!holdGold_) SetText("txt_GoldNum", fmt.GetNumberFormat(bag.GetGold()));
    if (!holdDiamond_) SetText("txt_DiamondNum", fmt.GetNumberFormat(bag.GetDiamond()));
    // While the gains play, the bar and the level belong to the animation.
    if (animating_) return;
    SetText("txt_PlayerLevel", "Lv." + std::to_string(profile.GetPlayerLevel()));
    ChangeImageFillAmount("img_UpgradeProgress", profile.GetPlayerLevelUpProgress());
    SetText("txt_PlayerExp", std::to_string(profile.GetPlayerCurrentLevelXP()));
}

void VorlakTopUI::SetReportReword(int xp, int coin, int diamond, engine::Action addFinished) {
    auto& profile = PlayerDataCtl::Instance();
    // The old total must be read before the XP is credited, since both the plan and the bar start
    // from it.
    const int64_t before = profile.GetPlayerTotalXP();
    steps_ = PlanXpSteps(before, xp > 0 ? xp : 0);
    if (xp > 0) profile.ChangePlayerXP(xp);
    shownXP_ = before;
    coin_ = coin;
    diamond_ = diamond;
    // A held label keeps its old count until PulseMoney releases it; a currency with no gain is
    // not held.
    holdGold_ = coin > 0;
    holdDiamond_ = diamond > 0;
    addFinished_ = std::move(addFinished);
    animating_ = true;
    PlayStep(0);
}

void VorlakTopUI::PlayStep(size_t index) {
    if (index >= steps_.size()) {
        AfterXp();
        return;
    }
    const auto& levels = UserLevelTools::Instance();
    // A copy, because the completion callback uses the step after this function has returned.
    const XpStep step = steps_[index];
    engine::Image* bar = GetSavedComponent<engine::Image>("img_UpgradeProgress");
    const float from = levels.GetPlayerLevelUpProgress(shownXP_);
    // A level step fills to the end, because the progress at the new total would already belong to
    // the next level.
    const float to = step.levelUp ? 1.f : levels.GetPlayerLevelUpProgress(shownXP_ + step.xp);
    engine::Ref<engine::Image> barRef(bar);
    auto fill = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(this), from, to, 0.5f, [barRef](const float& v) {
        if (auto* b = barRef.get()) b->setFillAmount(v);
    });
    fill.OnComplete([this, index, step] {
        shownXP_ += step.xp;
        if (!step.levelUp) {
            SetText("txt_PlayerExp", std::to_string(UserLevelTools::Instance().GetPlayerCurrentLevelXP(shownXP_)));
            PlayStep(index + 1);
            return;
        }
        AudioMgr::Instance().PlaySE(SE::userLevelUp);
        // Runs after the pulse: the bar drops to empty and the new level appears before the next
        // step starts filling.
        auto after = [this, index] {
            ChangeImageFillAmount("img_UpgradeProgress", 0);
            SetText("txt_PlayerLevel", std::to_string(UserLevelTools::Instance().GetCurrentLevel(shownXP_)));
            SetText("txt_PlayerExp", "0");
            PlayStep(index + 1);
        };
        engine::Transform* label = GetSavedComponent<engine::Transform>("txt_PlayerLevel");
        if (engine::Text* t = GetSavedComponent<engine::Text>("txt_PlayerLevel")) label = &t->transform();
        // Without a label there is nothing to pulse, but the chain must go on or AfterXp would
        // never run.
        if (!label) {
            after();
            return;
        }
        auto seq = engine::Tweens::NewSequence();
        seq.Append(engine::Tweens::Scale(*label, 1.2f, 0.2f)).Append(engine::Tweens::Scale(*label, 1.f, 0.2f));
        seq.OnComplete(after);
        seq.SetLink(engine::Ref<engine::Object>(this));
    });
}

void VorlakTopUI::AfterXp() {
    // Cleared before the pulses so that their refresh may redraw the level and bar from the
    // profile. IsAnimating is therefore already false while money still pulses. With both
    // currencies gained, the two pulses run side by side, 0.6 seconds each, and addFinished_ runs
    // twice.
    animating_ = false;
    // The money labels still show what they showed before the report; pulse each one gained.
    if (coin_ > 0) PulseMoney("txt_GoldNum", 0.3f, addFinished_);
    if (diamond_ > 0) PulseMoney("txt_DiamondNum", 0.3f, addFinished_);
    if (coin_ <= 0 && diamond_ <= 0) ReflashTopUI();
}

void VorlakTopUI::PulseMoney(const char* label, float seconds, engine::Action done) {
    engine::Text* text = GetSavedComponent<engine::Text>(label);
    const bool gold = std::string_view(label) == "txt_GoldNum";
    // The hold must be released before the refresh, or the new count would be skipped. The caller
    // hears of it last, with the label already up to date.
    auto finish = [this, done, gold] {
        (gold ? holdGold_ : holdDiamond_) = false;
        ReflashTopUI();
        done();
    };
    if (!text) {
        finish();
        return;
    }
    auto& t = text->transform();
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, 1.5f, seconds)).Append(engine::Tweens::Scale(t, 1.f, seconds));
    seq.OnComplete(finish);
    seq.SetLink(engine::Ref<engine::Object>(this));
}
