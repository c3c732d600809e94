/*
 * Decides which puzzle screen is visible and moves the player between the island menu and the
 * puzzle mode. Start loads the windows, connects the battle report and then shows the screen asked
 * for earlier, or the island. Screen changes go through Switch, which takes its on and off flags
 * from ScreensFor. Tips, chests and reward windows are made anew for each call and placed in
 * TipsContainer. Other code reaches this object through Instance, which is set in Awake and
 * emptied in OnDestroy.
 */
#include "ui/puzzle/VorlakUICtl.h"

#include "config/shop/TreasureTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "puzzle/VorlakStageView.h"
#include "puzzle_battle/VorlakFightReport.h"
#include "ui/island/WindowBase.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/UIBase.h"
#include "player/KnapsackCtl.h"
#include "puzzle/VorlakAutoCompose.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakBoxOpen.h"
#include "ui/puzzle/VorlakHeroInfoWindow.h"
#include "ui/puzzle/VorlakHeroWindow.h"
#include "ui/puzzle/VorlakMainUIMgr.h"
#include "ui/puzzle/VorlakShopWindow.h"
#include "ui/puzzle/VorlakTopUI.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::UIBase;

QF_REGISTER_COMPONENT(VorlakUICtl);

engine::Ref<VorlakUICtl> VorlakUICtl::Instance;

void VorlakUICtl::Deserialize(engine::FieldReader& r) {
    r("vorlakMainUIMgr", vorlakMainUIMgr);
    r("vorlakTopUI", vorlakTopUI);
    r("controlMask", controlMask);
    r("EffectContainer", EffectContainer);
    r("TipsContainer", TipsContainer);
}

void VorlakUICtl::Awake() {
    Instance = engine::Ref<VorlakUICtl>(this);
    EnableUpdate();
    HideControlMask();
    UIShell::Get();
}

// The mode switch lives on the island menu's pages; the island root may wake after this one.
void VorlakUICtl::BindPuzzleButton() {
    // Binding happens once; until the button is found, Update keeps trying, so a late island menu
    // is still picked up.
    if (puzzleButton_) return;
    auto* island = WindowBase::Instance.get();
    engine::GameObject* menu = island ? island->Tran_MainUI.get() : nullptr;
    engine::GameObject* b = menu ? UITools::FindDescendant(*menu, "btn_PuzzleMode") : nullptr;
    if (!b) return;
    puzzleButton_ = engine::Ref<engine::GameObject>(b);
    if (auto* button = b->GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action::Bind(this, "puzzleMode", [this] { ShowMainUI(); }));
}

// The windows are made once the whole canvas is awake: a window made under a container that is
// still being activated, and hidden at once, would never wake up.
void VorlakUICtl::Start() {
    BindPuzzleButton();
    InitUI();
    WireReport();
    // A screen requested before the windows existed was remembered by Switch and is applied now
    // that they do.
    if (pendingScreen_ && *pendingScreen_ != Screen::None) Switch(*pendingScreen_);
    else EnterIslandMode();
}

void VorlakUICtl::WireReport() {
    auto* report = VorlakFightReport::Instance.get();
    if (!report) return;
    // From the report the player may go on to the cat list or the shop; the stage is left first.
    auto leaveTo = [this](Screen screen) {
        return engine::Action::Bind(this, screen == Screen::Hero ? "reportToHeroes" : "reportToShop", [this, screen] {
            // The stage is cleared before the target screen is shown, so its board does not remain
            // behind the hero list or the shop.
            VorlakStageView::Current().Clear();
            Switch(screen);
        });
    };
    report->onJumpToHero = leaveTo(Screen::Hero);
    report->onJumpToShop = leaveTo(Screen::Shop);
    // A handler that is already set is kept. The default one holds the report by Ref and does
    // nothing once the report is gone, so grant does not run then.
    if (!report->showRewardedAd) {
        engine::Ref<VorlakFightReport> owner(report);
        report->showRewardedAd = engine::ActionT<engine::Action>::Bind(report, "reportAd", [owner](engine::Action grant) {
            if (auto* r = owner.get()) UITools::ShowRewardAd(*r, [grant] { grant(); });
        });
    }
}

// Only changes the mode and hides the island's side; the puzzle screen itself is set by Switch,
// which calls this on the first screen other than None.
void VorlakUICtl::EnterPuzzleMode() {
    puzzleMode_ = true;
    if (auto* island = WindowBase::Instance.get()) island->HideMainUI();
    if (puzzleButton_) puzzleButton_->SetActive(false);
}

void VorlakUICtl::Update() {
    // The way into the puzzle mode shows on the island menu only (not during an island stage), and
    // never while a window is open: a pending purchase must not be left by switching modes.
    BindPuzzleButton();
    if (!puzzleButton_) return;
    auto* island = WindowBase::Instance.get();
    const bool show = !puzzleMode_ && island && island->Tran_MainUI && island->Tran_MainUI->activeInHierarchy() &&
                      !UIShell::AnyWindowOpen();
    // Runs each frame, so the button is touched only when its state really has to change.
    if (puzzleButton_->activeSelf() != show) puzzleButton_->SetActive(show);
}

// The flag is cleared before Switch, and None is the one screen that does not turn the puzzle mode
// back on. Update corrects the button afterwards if the island menu is not visible.
void VorlakUICtl::EnterIslandMode() {
    puzzleMode_ = false;
    Switch(Screen::None);
    if (auto* island = WindowBase::Instance.get()) island->ShowMainUI();
    if (puzzleButton_) puzzleButton_->SetActive(!UIShell::AnyWindowOpen());
}

void VorlakUICtl::OnDestroy() {
    // A controller that has since replaced this one keeps its registration.
    if (Instance.get() == this) Instance = {};
}

void VorlakUICtl::InitUI() {
    // Guards against loading the windows twice. The flag also tells Switch that requests no longer
    // need to be remembered.
    if (initialized_) return;
    initialized_ = true;
    // An absent container is logged and yields null, which leaves that window's reference empty.
    // The other windows still load, and Switch passes over the empty one.
    auto load = [this](const char* container, const char* path) -> engine::GameObject* {
        engine::GameObject* c = UITools::FindDescendant(gameObject(), container);
        if (!c) {
            engine::Log::Error(std::string("界面容器不存在: ") + container);
            return nullptr;
        }
        return UITools::LoadInto(path, &c->transform());
    };
    if (auto* go = load("HeroUIContainer", kHeroWindow)) heroWindow = engine::Ref<VorlakHeroWindow>(go->GetComponent<VorlakHeroWindow>());
    if (auto* go = load("HeroInfoContainer", kHeroInfoWindow))
        vorlakHeroInfoWindow = engine::Ref<VorlakHeroInfoWindow>(go->GetComponent<VorlakHeroInfoWindow>());
    if (auto* go = load("StageUIContainer", kStageUI)) vorlakStageUI = engine::Ref<engine::GameObject>(go);
    if (auto* go = load("ShopWindowContainer", kShopWindow))
        vorlakShopWindow = engine::Ref<VorlakShopWindow>(go->GetComponent<VorlakShopWindow>());
    // The windows start hidden; the Switch that follows in Start turns on the ones its screen
    // needs.
    if (heroWindow) heroWindow->gameObject().SetActive(false);
    if (vorlakHeroInfoWindow) vorlakHeroInfoWindow->gameObject().SetActive(false);
    if (vorlakShopWindow) vorlakShopWindow->gameObject().SetActive(false);
    if (vorlakStageUI) vorlakStageUI->SetActive(false);
    HideControlMask();
}

// The table of what each screen shows. The flags are given by position, so a change to the order
// of the fields in Screens must be repeated in each row. HeroInfo turns on what Hero does plus one
// more part, and None turns off all of them.
VorlakUICtl::Screens VorlakUICtl::ScreensFor(Screen s) {
    switch (s) {
    case Screen::None: return {false, false, false, false, false, false};
    case Screen::Main: return {false, false, false, true, true, false};
    case Screen::Stage: return {false, false, true, false, false, false};
    case Screen::Hero: return {false, true, false, false, true, false};
    case Screen::HeroInfo: return {true, true, false, false, true, false};
    case Screen::Shop: return {false, false, false, false, true, true};
    }
    return {};
}

void VorlakUICtl::Switch(Screen screen) {
    // Before InitUI has run, the request is kept for Start, and the later one wins. Parts that
    // already exist are switched right away as well.
    if (!initialized_) pendingScreen_ = screen;
    if (screen != Screen::None && !puzzleMode_) EnterPuzzleMode();
    const Screens s = ScreensFor(screen);
    // Parts are set to off as well as on, so a switch needs no knowledge of the previous screen. A
    // part that was not loaded is passed as null and skipped.
    auto set = [](engine::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    set(vorlakHeroInfoWindow ? &vorlakHeroInfoWindow->gameObject() : nullptr, s.heroInfo);
    set(heroWindow ? &heroWindow->gameObject() : nullptr, s.heroWindow);
    set(vorlakStageUI.get(), s.stageUI);
    set(vorlakMainUIMgr ? &vorlakMainUIMgr->gameObject() : nullptr, s.mainMenu);
    set(vorlakTopUI ? &vorlakTopUI->gameObject() : nullptr, s.topBar);
    set(vorlakShopWindow ? &vorlakShopWindow->gameObject() : nullptr, s.shop);
}

void VorlakUICtl::ShowMainUI() { Switch(Screen::Main); }
void VorlakUICtl::ShowStageUI() { Switch(Screen::Stage); }
void VorlakUICtl::ShowHeroUI() { Switch(Screen::Hero); }
void VorlakUICtl::ShowHeroInfo() { Switch(Screen::HeroInfo); }
void VorlakUICtl::ShowShopWindow() { Switch(Screen::Shop); }
// Changes the bar alone; the next Switch sets it again from the table.
void VorlakUICtl::ShowTopUI() {
    if (vorlakTopUI) vorlakTopUI->gameObject().SetActive(true);
}
void VorlakUICtl::HideTopUI() {
    if (vorlakTopUI) vorlakTopUI->gameObject().SetActive(false);
}
// Switch does not touch the mask, so whoever shows it must also hide it.
void VorlakUICtl::ShowControlMask() {
    if (controlMask) controlMask->SetActive(true);
}
void VorlakUICtl::HideControlMask() {
    if (controlMask) controlMask->SetActive(false);
}

engine::GameObject* VorlakUICtl::CreateTips() {
    engine::GameObject* go = UITools::LoadInto(kTipsWindow, TipsContainer ? &TipsContainer->transform() : nullptr);
    if (!go) return nullptr;
    // A tip reads for a moment and goes by itself; it never waits for a tap.
    engine::Ref<engine::GameObject> tip(go);
    // Unscaled time lets the tip disappear even while the game is paused with time scale 0. The
    // Ref covers a tip that was destroyed earlier by something else. Each call makes its own tip,
    // so several may be visible together.
    engine::Tweens::Delay(engine::Ref<engine::Object>(go), kTipSeconds).SetUnscaled().OnComplete([tip] {
        if (tip) engine::Object::Destroy(tip.get());
    });
    return go;
}

// The tip prefab carries an icon layout and a text layout; each overload hides one and fills the
// other. If the prefab has no UIBase nothing is filled in, and the timer from CreateTips still
// removes the object.
void VorlakUICtl::ShowTips(IconTipsType type) {
    engine::GameObject* go = CreateTips();
    auto* ui = go ? go->GetComponent<UIBase>() : nullptr;
    if (!ui) return;
    ui->HideUI<engine::Text>("txt_TxtMode");
    ui->ShowUI<engine::Transform>("con_IconMode");
    // Any type other than NoDiamond is treated as a lack of gold, here and in the text below.
    const int item = type == IconTipsType::NoDiamond ? KnapsackCtl::DiamondID : KnapsackCtl::GoldID;
    UITools::SetPicture(*ui, "img_TipsIcon", UITools::ItemSprite(item));
    ui->SetText("txt_IconMode", type == IconTipsType::NoDiamond ? "钻石不足" : "金币不足");
}

void VorlakUICtl::ShowTips(const std::string& msg) {
    engine::GameObject* go = CreateTips();
    auto* ui = go ? go->GetComponent<UIBase>() : nullptr;
    if (!ui) return;
    ui->HideUI<engine::Transform>("con_IconMode");
    ui->ShowUI<engine::Text>("txt_TxtMode");
    ui->SetText("txt_TxtMode", msg);
}

// The caller's callback runs before the auto-compose check, so the check sees whatever the
// callback changed.
void VorlakUICtl::AfterReward(std::function<void()> callback) {
    if (callback) callback();
    if (auto* compose = VorlakAutoCompose::Instance.get()) compose->CheckAutoCompose();
}

// Shows a chest that has already been settled by the caller. False means the chest is unknown or
// its window could not be made, and then the callback is not run. True means the window was set
// up; the callback travels with it and runs through AfterReward if this controller still exists.
bool VorlakUICtl::OpenTreasureBox(int treasureID, std::function<void()> callback) {
    const TreasureItem* chest = TreasureTools::Instance().GetTreasureItem(treasureID);
    if (!chest) {
        engine::Log::Error("宝箱不存在: " + std::to_string(treasureID));
        return false;
    }
    engine::GameObject* go = UITools::LoadInto(kBoxOpen, TipsContainer ? &TipsContainer->transform() : nullptr);
    auto* box = go ? go->GetComponent<VorlakBoxOpen>() : nullptr;
    if (!box) return false;
    engine::Ref<VorlakUICtl> self(this);
    box->InitBox(*chest, [self, callback = std::move(callback)] {
        if (auto* ui = self.get()) ui->AfterReward(callback);
    });
    return true;
}

// Only displays the reward: nothing is added to the bag here, so the caller must have granted it
// beforehand. If the window cannot be made, the callback is not run.
void VorlakUICtl::ShowGetRewardsWindow(int gameItemID, int num, std::function<void()> callback) {
    AudioMgr::Instance().PlaySE(SE::Herolevelup);
    engine::GameObject* go = UITools::LoadInto(kRewardsWindow, TipsContainer ? &TipsContainer->transform() : nullptr);
    auto* ui = go ? go->GetComponent<UIBase>() : nullptr;
    if (!ui) return;
    UITools::SetPicture(*ui, "img_rewordIcon", UITools::ItemSprite(gameItemID));
    ui->SetText("txt_RewordNum", "×" + std::to_string(num));
    engine::Ref<VorlakUICtl> self(this);
    engine::Ref<engine::GameObject> window(go);
    // The lambda is mutable because it empties its own window handle. That makes the check at its
    // top stop later taps while the window is still fading, so AfterReward runs once for each
    // window.
    ui->AddClickListener("btn_GetReword", [self, window, callback = std::move(callback)]() mutable {
        if (!window) return;  // a second tap in the same frame
        UIShell::Close(*window, true);  // fades out, then goes
        window = {};
        if (auto* c = self.get()) c->AfterReward(callback);
    });
}
