/*
 * Runs the HUD of a stage from its loading bar to the boss fight. InitUI builds what belongs to
 * one stage, events from the stage then swap the parts shown, and CleatUI takes it all down before
 * the next one. During the boss fight Update polls the energy and the boss's health and passes
 * whole-number changes of energy on as EnergyAdd. The balance game, the warning and the block list
 * are loaded on demand and kept in references, so that each exists once at most.
 */
#include "ui/island/StageMainUI.h"
#include "ui/common/StageLabel.h"

#include <algorithm>
#include <cmath>

#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/format/TimeFormateTools.h"
#include "framework/timer/TimerTools.h"
#include "framework/ui/LoadingView.h"
#include "island/BossIsland.h"
#include "island/IslandLoadCounter.h"
#include "island/IslandStageView.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "config/stage/StageMgr.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/island/BlockUI.h"
#include "ui/island/PauseWindow.h"
#include "ui/common/SpriteTools.h"
#include "ui/common/UISpriteTools.h"
#include "ui/island/StageHeroSkill.h"
#include "ui/island/StageUIRecruitSoldierBtnCtl.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(StageMainUI);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<StageMainUI> StageMainUI::Instance;

void StageMainUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<StageMainUI>(this);
    // Makes this object the HUD that StageHud knows; OnDestroy takes the entry back.
    StageHud::Register(*this);
    UITools::SetShown(*this, "con_TitleContainer", false);
    UITools::SetShown(*this, "btn_Boss", false);
    UITools::SetShown(*this, "con_BossTitle", false);
    UITools::SetShown(*this, "con_LoadingContainer", false);
    // The loading bar follows the stage's tiles as they arrive.
    for (auto* view : gameObject().GetComponentsInChildren<LoadingView>(true))
        view->progress = [] {
            const IslandLoadCounter& c = IslandLoadCounter::Instance();
            return c.TotalBlockNum > 0 ? static_cast<float>(c.LoadedBlockNum) / static_cast<float>(c.TotalBlockNum) : 0.0f;
        };
    UITools::SetShown(*this, "con_FightBar", false);
    engine::Transform* skills = GetSavedComponent<engine::Transform>("con_Skill");
    for (int i = 0; i < kSkillButtons && skills; ++i) {
        engine::GameObject* go = UITools::LoadInto(kHeroSkill, skills, false);
        if (!go) break;
        go->setName(std::string("btn_HeroSkill(Clone)") + (i ? std::to_string(i) : ""));
        go->transform().setLocalScale({0.8f, 0.8f, 0.8f});
        // Buttons stand 170 apart with index 2 in the middle: index 0 is at -340, index 3 at 170.
        if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({(i - 2) * 170.0f, 0});
        // The position in this list is the index that SetSkillItem and GetSkillItem take.
        heroSkillBtnCtls.emplace_back(go->GetComponent<StageHeroSkill>());
    }
    EnableUpdate(0);
}

void StageMainUI::Start() {
    AddClickListener("btn_Boss", [] {
        IslandStageView::Current().ChallengeBoss();
    });
    AddClickListener("btn_Stop", [] {
        IslandStageView::Current().Pause();
    });
}

void StageMainUI::OnDestroy() { StageHud::Unregister(*this); }

void StageMainUI::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::HelicopterShowFinish, this, &StageMainUI::OnHelicopterShowFinish);
    bus.AddListener(EventKey::BalanceStop, this, &StageMainUI::OnBalanceStop);
    bus.AddListener(EventKey::CameraArriveLowest, this, &StageMainUI::OnCameraArriveLowest);
    bus.AddListener(EventKey::AddANewBlockSuccess, this, &StageMainUI::OnAddBlock);
    bus.AddListener(EventKey::RemoveANewBlockSuccess, this, &StageMainUI::OnRemoveBlock);
    bus.AddListener(EventKey::FailFinishBlocks, this, &StageMainUI::OnFailFinishBlocks);
    bus.AddListener(EventKey::StartChallangeBoss, this, &StageMainUI::OnStartChallangeBoss);
    bus.AddListener(EventKey::PlayWarningFinished, this, &StageMainUI::OnPlayWarningFinished);
}

// ---------------------------------------------------------------- what the stage asks

void StageMainUI::ShowStageMainUI() {
    // WindowBase, when present, swaps the report for the stage UI; without it the HUD just
    // activates itself.
    if (WindowBase* w = WindowBase::Instance.get()) {
        w->HideReportUI();
        w->ShowStageMainUI();
    } else {
        gameObject().SetActive(true);
    }
    // The skill bar stays hidden up to stage 101 until guide 4 has been passed.
    const bool skills = IslandStageView::Current().stageID() > 101 || PlayerDataCtl::Instance().IsPassGuide(4);
    if (skills) UITools::SetShown(*this, "con_Skill", true);
    else UITools::SetShown(*this, "con_Skill", false);
}

// Sets the HUD up for one stage: title, one slot per block and the hero buttons. Slots are
// appended to blockSlots, so CleatUI must have emptied it since the last stage, or old names would
// be counted along with the new.
void StageMainUI::InitUI(int stageID) {
    stageID_ = stageID;
    if (WindowBase* w = WindowBase::Instance.get()) w->OnNewStage();
    SetText("txt_StageMsg", StageLabel::Title(stageID));
    engine::Transform* title = GetSavedComponent<engine::Transform>("con_BlockSlots");
    // A negative block count is treated as none, which skips the loop.
    const int n = std::max(0, StageMgr::Instance().GetStageBlockNum(stageID));
    for (int i = 0; i < n && title; ++i) {
        engine::GameObject* slot = UITools::LoadInto(kBlockSlot, title, false);
        if (!slot) break;
        slot->setName("img_slot" + std::to_string(i));
        // Slots are 84 apart and centred as a row: three stand at -84, 0 and 84, four at -126,
        // -42, 42 and 126.
        if (auto* rt = slot->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({(i - (n - 1) / 2.0f) * 84, 0});
        // Registered by name, so that CleatUI can remove the slot again through
        // DestroySavedComponent.
        AddSavedComponent(slot->transform());
        blockSlots.push_back(slot->name());
    }
    ShowSlots();
    SetSkillData();
    // Announced after this frame, also for a stage without blocks, so the stage never waits.
    auto announce = [] { EventCenter::Instance().EventTrigger(EventKey::StageUILoaded); };
    // The delayed call is bound to shown_, which CleatUI replaces, so it belongs to this showing
    // of the stage and not to the whole life of the HUD. With no current stage the event goes out
    // at once.
    if (IslandStageView::Current()) net::quillfen::TimerTools::Instance().AddFrameTask(engine::Action::Bind(shown_.get(), "uiLoaded", announce), 1);
    else announce();
}

// Returns the HUD to its state before InitUI: slots, counters, boss parts, loaded objects and the
// pause window.
void StageMainUI::CleatUI() {
    // Replacing the tracker ends the life of the one that InitUI's delayed announcement was bound
    // to.
    shown_ = std::make_unique<engine::Trackable>();
    for (const std::string& n : blockSlots) DestroySavedComponent(n);
    blockSlots.clear();
    currentUnlockNum = 0;
    UITools::SetShown(*this, "btn_Boss", false);
    UITools::SetShown(*this, "con_BossTitle", false);
    UITools::SetShown(*this, "con_FightBar", false);
    UITools::SetShown(*this, "con_TitleContainer", false);
    if (balanceObj_) engine::Object::Destroy(*balanceObj_);
    if (warningObj_) engine::Object::Destroy(*warningObj_);
    balanceObj_ = warningObj_ = nullptr;
    HideBlockUI();
    // No real energy is -1, so the first reading of the next fight differs and is announced, even
    // when it is 0.
    lastEnergy_ = -1;
    ShowPauseWindow(false);
}

void StageMainUI::ShowLoadingPanel() { UITools::SetShown(*this, "con_LoadingContainer", true); }
void StageMainUI::HideLoadingPanel() { UITools::SetShown(*this, "con_LoadingContainer", false); }
void StageMainUI::SetBossTime(const std::string& text) { SetText("txt_BossTime", text); }

void StageMainUI::ShowTip(const std::string& text) {
    if (WindowBase* w = WindowBase::Instance.get()) w->ShowTips(text);
}

void StageMainUI::ShowPauseWindow(bool shown) {
    if (PauseWindow* p = PauseWindow::Instance.get()) UIShell::SetShown(&p->gameObject(), shown);
}

void StageMainUI::ShowBlockUI() {
    // The old list is removed first, so calling this twice leaves one list, filled for the current
    // stage.
    HideBlockUI();
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_BlockUIContainer");
    // Without its container the list is hung directly under the HUD.
    engine::GameObject* go = UITools::LoadInto(kBlockUI, holder ? holder : &transform());
    if (!go) return;
    blockUIObj_ = engine::Ref<engine::GameObject>(go);
    if (auto* list = go->GetComponent<BlockUI>()) list->LoadStageBlocks(stageID_);
}

void StageMainUI::HideBlockUI() {
    if (blockUIObj_) engine::Object::Destroy(*blockUIObj_);
    blockUIObj_ = nullptr;
}

BlockUI* StageMainUI::blockUI() const {
    // A list that is already being destroyed counts as absent, so callers get nullptr for it.
    return blockUIObj_ && !blockUIObj_->isDestroying() ? blockUIObj_->GetComponent<BlockUI>() : nullptr;
}

void StageMainUI::SetSkillItem(int index, int heroID, bool isGuide) {
    if (StageHeroSkill* b = GetSkillItem(index)) b->InitHeroSkill(heroID, isGuide);
}

// Returns nullptr for an index outside the list, and the entry itself may be empty if the prefab
// carried no StageHeroSkill.
StageHeroSkill* StageMainUI::GetSkillItem(int index) const {
    if (index < 0 || index >= static_cast<int>(heroSkillBtnCtls.size())) return nullptr;
    return heroSkillBtnCtls[index].get();
}

void StageMainUI::LightIcon(int kind, const char* name, bool enabled) {
    // Found once below the recruit buttons, which register their own controls.
    engine::Ref<engine::Image>& icon = recruitIcons_[kind];
    // Searched again on each call until it is found, after which the reference is reused.
    if (!icon)
        if (engine::GameObject* go = UITools::FindDescendant(gameObject(), name)) icon = engine::Ref<engine::Image>(go->GetComponent<engine::Image>());
    // Written only on a real change, so repeated calls with the same state leave the image alone.
    if (icon && icon->enabled() != enabled) icon->setEnabled(enabled);
}

void StageMainUI::ChangeCreateArmyIcon(bool enabled) { LightIcon(0, "img_CreatArmyIcon", enabled); }
void StageMainUI::ChangeCreateAirIcon(bool enabled) { LightIcon(1, "img_CreateAirIcon", enabled); }
void StageMainUI::ChangeCreateNvayIcon(bool enabled) { LightIcon(2, "img_CreateNavyIcon", enabled); }

void StageMainUI::SetSkillData() {
    // Highest level first; at most as many heroes as there are buttons.
    const auto lineUp = PlayerHeroDataCtl::Instance().GetBattleHeroDataItems();
    // All buttons are locked first, so those beyond the line-up do not keep a hero from the last
    // stage: with two heroes, the buttons from index 2 on stay locked.
    for (auto& b : heroSkillBtnCtls)
        if (b) b->InitHeroSkill(-1, false);
    const size_t n = std::min(lineUp.size(), heroSkillBtnCtls.size());
    for (size_t i = 0; i < n; ++i)
        if (heroSkillBtnCtls[i]) heroSkillBtnCtls[i]->InitHeroSkill(lineUp[i].id, false);
}

// ---------------------------------------------------------------- block slots

void StageMainUI::ShowSlots() {
    auto done = UISpriteTools::Instance().blockFinish();
    auto open = UISpriteTools::Instance().blockNormal();
    // The first currentUnlockNum slots get the finished picture and the rest the open one, so 2 of
    // 5 fills indexes 0 and 1.
    const int shown = std::clamp(currentUnlockNum, 0, static_cast<int>(blockSlots.size()));
    for (int i = 0; i < static_cast<int>(blockSlots.size()); ++i) UITools::SetPicture(*this, blockSlots[i], i < shown ? done : open);
}

void StageMainUI::AddANewBlock() {
    // Held between 0 and the number of slots here and in RemoveANewBlock, so surplus events do not
    // put the count out of step with the row.
    currentUnlockNum = std::min(currentUnlockNum + 1, static_cast<int>(blockSlots.size()));
    ShowSlots();
}

void StageMainUI::RemoveANewBlock() {
    currentUnlockNum = std::max(currentUnlockNum - 1, 0);
    ShowSlots();
}

void StageMainUI::OnAddBlock(net::quillfen::IslandDataPtr) { AddANewBlock(); }
void StageMainUI::OnRemoveBlock(net::quillfen::IslandDataPtr) { RemoveANewBlock(); }

// ---------------------------------------------------------------- stage events

void StageMainUI::OnHelicopterShowFinish() {
    if (balanceObj_) return;  // one balance game per stage
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_BalanceContainer");
    if (engine::GameObject* b = UITools::LoadInto(kBalance, holder ? holder : &transform()))
        balanceObj_ = engine::Ref<engine::GameObject>(b);
}

void StageMainUI::OnBalanceStop(float) {
    // Clearing the reference lets OnHelicopterShowFinish load the balance game again.
    if (balanceObj_) engine::Object::Destroy(*balanceObj_);
    balanceObj_ = nullptr;
}

void StageMainUI::OnCameraArriveLowest() { UITools::SetShown(*this, "con_TitleContainer", true); }
void StageMainUI::OnFailFinishBlocks() { UITools::SetShown(*this, "btn_Boss", true); }

void StageMainUI::OnStartChallangeBoss() {
    // The sound plays on each event, while the warning is not loaded again as long as one is still
    // there.
    AudioMgr::Instance().PlaySE(SE::Warning);
    if (warningObj_) return;
    if (engine::GameObject* w = UITools::LoadInto(kWarning, &transform())) warningObj_ = engine::Ref<engine::GameObject>(w);
}

// Turns the HUD from building to fighting once the warning is over: the block list, boss button
// and stage title go, and the boss title and fight bar come.
void StageMainUI::OnPlayWarningFinished() {
    if (warningObj_) engine::Object::Destroy(*warningObj_);
    warningObj_ = nullptr;
    HideBlockUI();  // every block is placed; the recruit bar takes the bottom
    UITools::SetShown(*this, "btn_Boss", false);
    UITools::SetShown(*this, "con_TitleContainer", false);
    UITools::SetShown(*this, "con_BossTitle", true);
    UITools::SetShown(*this, "con_FightBar", true);
    // Full health is shown from the start, since Update leaves the bar alone until a BossIsland
    // exists.
    SetSliderValue("sli_BossHP", 1);
    SetText("txt_BossHpPercentage", "100%");
    // The clock shows the whole fight from its first frame, not what the last stage left on it;
    // the countdown takes over once the boss island has come in.
    SetBossTime(net::quillfen::TimeFormateTools::Instance().FormateTime(IslandStageView::BossFightSeconds(), net::quillfen::TimeUnit::Second, 2));
    EventCenter::Instance().EventTrigger(EventKey::InitEnergyNum);
}

// ---------------------------------------------------------------- every frame

float StageMainUI::BossShare(float current, float total) {
    // Written as !(total > 0) so that a NaN total is caught along with zero and negative ones; a
    // current value that is not finite also gives 0.
    if (!(total > 0) || !std::isfinite(current)) return 0;
    return std::clamp(current / total, 0.0f, 1.0f);
}

// Cuts off the fraction instead of rounding: 0.999 shows 99% and 0.004 shows 0%. Going through
// BossShare again keeps any argument within 0 to 100.
std::string StageMainUI::BossPercent(float share) { return std::to_string(static_cast<int>(BossShare(share, 1) * 100)) + "%"; }

void StageMainUI::Update() {
    const IslandStageView stage = IslandStageView::Current();
    // Nothing here is polled outside the boss fight.
    if (stage.step() != GameStep::BossFight) return;
    if (stage.energyRunning()) {
        const float M = GameSettingTools::Instance().BossFightMaxPower();
        const float energy = stage.energy();
        SetSliderValue("sli_BuildPower", stage.energyFill());
        // The number is cut to a whole one and held at the maximum: with M 10, an energy of 10.4
        // shows 10 and 9.7 shows 9. An M of 0 or less sets no cap.
        SetText("txt_BuildPowerNum", std::to_string(energy >= M && M > 0 ? static_cast<int>(M) : static_cast<int>(energy)));
        // The recruit buttons hear each change of the whole energy, spent or gained.
        if (static_cast<int>(energy) != lastEnergy_) {
            // Stored before the event goes out. Going from 3.2 to 3.9 sends nothing, while
            // reaching 4.0 sends 4.
            lastEnergy_ = static_cast<int>(energy);
            EventCenter::Instance().EventTrigger(EventKey::EnergyAdd, lastEnergy_);
        }
    }
    if (BossIsland* boss = BossIsland::Instance.get()) {
        const float share = BossShare(boss->CurrentHp(), boss->TotalHp());
        SetSliderValue("sli_BossHP", share);
        SetText("txt_BossHpPercentage", BossPercent(share));
    }
}
