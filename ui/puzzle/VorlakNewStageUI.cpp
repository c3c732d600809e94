/*
 * Drives the screen of a running puzzle stage, from the loading curtain to the start of the fight.
 * The stage controller calls in through the view registered in Awake, while bus events subscribed
 * in OnEnable report loading, clearing, new blocks and the scene change. OnStartLoadStage resets
 * the screen and FinishLoading opens it for play; a fight then passes through OnFightButton,
 * ConfirmFight, OnChangeToFightScene and OnFightLoadingFinished, in that order. Two flags tie
 * these steps together: loading_ blocks the fight and pause buttons, and fightRequested_ locks the
 * fight and refresh buttons and lets the scene change go ahead.
 */
#include "ui/puzzle/VorlakNewStageUI.h"
#include "ui/common/StageLabel.h"

#include <cstdio>

#include "combat/EffecrFactory.h"
#include "config/puzzle/BaseBlockDataTools.h"
#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/format/TweenTools.h"
#include "framework/timer/TimerTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakStageHooks.h"
#include "puzzle/VorlakStageView.h"
#include "puzzle/VorlakGrid.h"
#include "puzzle/VorlakPalette.h"
#include "puzzle/VorlakTotalBlockBagCtl.h"
#include "puzzle_battle/VorlakCatHeadGroup.h"
#include "puzzle_battle/VorlakFightCtl.h"
#include "puzzle_battle/VorlakFightReport.h"
#include "puzzle_battle/VorlakFightScene.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakAdWindowUI.h"
#include "ui/puzzle/VorlakBlockUI.h"
#include "ui/puzzle/VorlakPauseWindow.h"
#include "ui/puzzle/VorlakPhoneWindow.h"
#include "ui/puzzle/VorlakThreeGerReword.h"
#include "ui/puzzle/VorlakUICtl.h"
#include "ui/puzzle/VorlakUnLockBagItemByAds.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;

QF_REGISTER_COMPONENT(VorlakNewStageUI);

engine::Ref<VorlakNewStageUI> VorlakNewStageUI::Instance;

namespace {
// Loads a window prefab under the named container and returns its component. A missing container,
// a failed load or a prefab without the component gives an empty Ref, so the pointer has to be
// tested before use.
template <class T>
engine::Ref<T> LoadWindow(engine::GameObject& root, const char* container, const char* path) {
    engine::GameObject* c = UITools::FindDescendant(root, container);
    engine::GameObject* go = c ? UITools::LoadInto(path, &c->transform()) : nullptr;
    return engine::Ref<T>(go ? go->GetComponent<T>() : nullptr);
}
}  // namespace

// Pads with zeros to three digits, so btn_SelectBlock and 7 give btn_SelectBlock007. Building,
// refreshing and click handling must all form their names here to reach the same control. A number
// above 999 keeps its extra digits.
std::string VorlakNewStageUI::BagName(const char* prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(prefix) + digits;
}

void VorlakNewStageUI::Deserialize(engine::FieldReader& r) {
    r("PinTuWindow", PinTuWindow);
    r("FightWindow", FightWindow);
    r("stageLoadingContainer", stageLoadingContainer);
    r("StageLoading", StageLoading);
}

void VorlakNewStageUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakNewStageUI>(this);
    // The stage screen is the controller's view; a stand-in set up before it gives way.
    VorlakStageView::RegisterScreen(*this, *this);
    AddClickListener("btn_ReflashBlock", [this] { OnReflashBlock(); });
    AddClickListener("btn_StartFight", [this] { OnFightButton(); });
    AddClickListener("btn_PauseGame", [this] { OnPause(); });
    // The toggle reads isBagShow, so the panel has to be opened and closed through ShowBag and
    // HideBag, which keep the flag in step.
    AddClickListener("btn_Bag", [this] { isBagShow ? HideBag() : ShowBag(); });
    AddClickListener("btn_CloseBag", [this] { HideBag(); });
    AddClickListener("btn_PrefectPuzzleReword", [this] {
        if (auto* w = perfectWindow_.get()) w->ShowWindow(ShowThreeGerRewordType::View, {});
    });
    // Button names count from 1 and the array from 0: btn_RotateBlock1 lands in slot 0 with
    // iconIndex 1. A button that is not found leaves its slot empty, which later users of the
    // array check for.
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* b = UITools::FindDescendant(gameObject(), "btn_RotateBlock" + std::to_string(k + 1));
        if (auto* ui = b ? b->GetComponent<VorlakBlockUI>() : nullptr) {
            ui->iconIndex = k + 1;
            blockButtons_[k] = engine::Ref<VorlakBlockUI>(ui);
        }
    }
    catHeads_ = engine::Ref<VorlakCatHeadGroup>(gameObject().GetComponent<VorlakCatHeadGroup>());
    unlockWindow_ = LoadWindow<VorlakUnLockBagItemByAds>(gameObject(), "UnlockWindowContainer", "Vorlak/prefab/UI/UnlockWindow");
    perfectWindow_ = LoadWindow<VorlakThreeGerReword>(gameObject(), "VorlakThreeGerRewordContainer", "Vorlak/prefab/UI/threeGetWindow");
    report_ = LoadWindow<VorlakFightReport>(gameObject(), "StageReportContainer", kReporter);
    pauseWindow_ = LoadWindow<VorlakPauseWindow>(gameObject(), "PauseContainer", "Vorlak/prefab/UI/Stage/VorlakPauseWindow");
    adWindow_ = LoadWindow<VorlakAdWindowUI>(gameObject(), "ADWindowContainer", "Vorlak/prefab/UI/ADWindow");
    // Rows are created once, here; later changes go through ReflashBag, which updates the existing
    // rows.
    BuildBag();
    HideUI<engine::Transform>("con_Bag");
}

VorlakFightReport* VorlakNewStageUI::report() const { return report_.get(); }

void VorlakNewStageUI::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::ReflashStageToolsNum, this, &VorlakNewStageUI::OnToolsChanged);
    bus.AddListener(EventKey::StartLoadStage, this, &VorlakNewStageUI::OnStartLoadStage);
    bus.AddListener(EventKey::ClearStage, this, &VorlakNewStageUI::OnClearStage);
    bus.AddListener(EventKey::VorlakAddNewBlock, this, &VorlakNewStageUI::OnAddNewBlock);
    bus.AddListener(EventKey::ShowTableEffect, this, &VorlakNewStageUI::OnShowTableEffect);
    bus.AddListener(EventKey::ShowTableEffectFinished, this, &VorlakNewStageUI::OnTableEffectFinished);
    bus.AddListener(EventKey::VorlakChangeToFightScene, this, &VorlakNewStageUI::OnChangeToFightScene);
    bus.AddListener(EventKey::VorlakChangeToFightSceneLoadingFinished, this, &VorlakNewStageUI::OnFightLoadingFinished);
    bus.AddListener(EventKey::UnlockBlockBagItem, this, &VorlakNewStageUI::ReflashBag);
    // A change sent before the listener was added would be missed, so the count is read once now.
    OnToolsChanged();
}

void VorlakNewStageUI::OnDestroy() {
    VorlakStageView::UnregisterScreen(*this);
    // If another screen has already put itself in Instance, its reference must survive the end of
    // this one.
    if (Instance.get() == this) Instance = {};
}

// ---------------------------------------------------------------- the stage controller's view

void VorlakNewStageUI::ShowStageUI() {
    if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowStageUI();
}
void VorlakNewStageUI::ShowMainUI() {
    // The stage controller asks for the puzzle menu at start-up too; the game opens in the
    // island mode, so that request only counts once the player is in the puzzle mode.
    if (auto* ui = VorlakUICtl::Instance.get(); ui && ui->IsPuzzleModeActive()) ui->ShowMainUI();
}
void VorlakNewStageUI::ShowTip(const std::string& text) {
    if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowTips(text);
}
void VorlakNewStageUI::ShowControlMask(bool show) {
    if (auto* ui = VorlakUICtl::Instance.get()) show ? ui->ShowControlMask() : ui->HideControlMask();
}

// Rebuilds the picture of an offered block as child tiles of its icon, after removing the tiles of
// the previous block. The index counts from 0 but icon names from 1, so index 0 draws into
// img_CurrentBlockIcon1. A block without cells leaves the icon empty.
void VorlakNewStageUI::DrawBlock(int index, const VorlakBlock& block) {
    const std::string name = "img_CurrentBlockIcon" + std::to_string(index + 1);
    engine::Image* img = GetSavedComponent<engine::Image>(name);
    if (!img) return;
    auto& holder = img->transform();
    // Walks a copy of the child list, so the loop does not depend on what Destroy does to the
    // original.
    for (const auto& c : std::vector(holder.children())) engine::Object::Destroy(c.get());
    // Blocks are drawn from their cells in the board's colours, so every shape reads at a glance.
    const IntGrid& grid = block.itemData.BlockDataList;
    const int rows = static_cast<int>(grid.size()), cols = vorlak::ColumnCount(grid);
    if (rows == 0 || cols == 0) return;
    auto* rect = img->gameObject().GetComponent<engine::RectTransform>();
    const float box = rect ? std::min(rect->sizeDelta().x, rect->sizeDelta().y) : 240.f;
    // The longer side of the shape sets the tile size, capped at 64. In the fallback box of 240, a
    // shape 3 cells long would get 80 and is held to 64, while one 5 cells long gets 48.
    const float cell = std::min(box / static_cast<float>(std::max(rows, cols)), 64.f);
    const engine::Color color = VorlakPalette::BlockColor(block.PictureID());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            if (!vorlak::IsCell(grid, static_cast<size_t>(i), static_cast<size_t>(j))) continue;
            engine::GameObject& c = engine::GameObject::Create("Cell", &holder);
            auto& r = c.AddComponent<engine::RectTransform>();
            r.setSizeDelta({cell - 6, cell - 6});
            // Centres the shape on the icon, with row 0 at the top. For 2 rows, 3 columns and a
            // cell of 64, the first tile sits at (-64, 32) and the last at (64, -32); each is
            // drawn 58 wide, which leaves a gap of 6.
            r.setAnchoredPosition({(j - (cols - 1) / 2.f) * cell, ((rows - 1) / 2.f - i) * cell});
            auto& im = c.AddComponent<engine::Image>();
            im.sprite = UITools::Sprite("Textures/UI/round");
            im.type = engine::Image::Type::Sliced;
            im.border = {48, 48, 48, 48};
            im.borderScale = 0.25f;
            im.color = color;
            // Keeps the tiles out of hit testing, so they do not take touches from the control
            // they are drawn on.
            im.raycastTarget = false;
        }
}

// Puts a newly offered block on button 0, 1 or 2 and ignores other indexes. The id stored here is
// what UseBlock matches later, and the used mark of the previous block is taken off.
void VorlakNewStageUI::SetBlockItemData(int index, const VorlakBlock& block) {
    if (index < 0 || index > 2) return;
    DrawBlock(index, block);
    if (auto* b = blockButtons_[index].get()) {
        b->id = block.id;
        b->SetIsUsed(false);
    }
}

// Ignores the picture id it is given and redraws from the block the controller offers now, since
// the drawing is made from cells and colour. With no stage or no block at that index, the old
// drawing stays.
void VorlakNewStageUI::ChangeItemSprite(int index, int) {
    const VorlakStageView game = VorlakStageView::Current();
    if (!game || index < 0 || index > 2) return;
    if (VorlakBlockPtr block = game.offeredBlock(index)) DrawBlock(index, *block);
}

// Finds the button by block id, so the caller need not know which position offered the block.
void VorlakNewStageUI::UseBlock(int blockID) {
    for (auto& b : blockButtons_)
        if (b && b->id == blockID) b->SetIsUsed(true);
}

// Takes the number that starts at 1, as in iconIndex, and not the index from 0 that DrawBlock
// uses: 1 here is the icon of slot 0.
void VorlakNewStageUI::ShowBlockIcon(int iconIndex, bool show) {
    const std::string name = "img_CurrentBlockIcon" + std::to_string(iconIndex);
    show ? ShowUI<engine::Image>(name) : HideUI<engine::Image>(name);
}

// Lights the button while the controller allows a fight and none is requested, so it has to run
// again when fightRequested_ changes during a stage. The go-to-fight hint is shown here but not
// hidden; OnStartLoadStage and ConfirmFight take it down.
void VorlakNewStageUI::ReflashFightBtnType() {
    const bool can = VorlakStageView::Current().canStartFight() && !fightRequested_;
    can ? EnableUIImage("img_StartFightIcon") : DisableUIImage("img_StartFightIcon");
    can ? EnableUIImage("btn_StartFight") : DisableUIImage("btn_StartFight");
    if (can) ShowGoToFightEffect();
}

void VorlakNewStageUI::LoadCatHeads(std::function<void()> done) {
    const VorlakStageView game = VorlakStageView::Current();
    auto* heads = catHeads_.get();
    // Without heads or a stage there is nothing to load, but done still runs so that a caller
    // waiting for it can go on.
    if (!heads || !game) {
        if (done) done();
        return;
    }
    heads->LoadCatHeads(game.battleHeroes(), engine::Action::Bind(this, "catHeadsLoaded", [done] {
        if (done) done();
    }));
}

// Runs closed in both cases: at once if the window could not be loaded, otherwise after the reward
// tag, board light and fight hint have been updated.
void VorlakNewStageUI::ShowGetPrefectRewordWindow(std::function<void()> closed) {
    auto* w = perfectWindow_.get();
    if (!w) {
        if (closed) closed();
        return;
    }
    w->ShowWindow(ShowThreeGerRewordType::Get, [this, closed] {
        // The full board is dealt with: its light goes and the fight is what comes next.
        ShowGetPrefectRewordTag();
        HideBoxCompleteLight();
        ShowGoToFightEffect();
        if (closed) closed();
    });
}

// Shows the tag for a collected reward but does not hide it; FinishLoading does that when the next
// stage's reward is still open.
void VorlakNewStageUI::ShowGetPrefectRewordTag() {
    if (const VorlakStageView game = VorlakStageView::Current(); game && PlayerDataCtl::Instance().IsGerPerfectReward(game.stageID()))
        ShowUI<engine::Image>("img_GetPrefectReword");
}

void VorlakNewStageUI::HideBoxCompleteLight() { HideUI<engine::Image>("img_BoxCompleteLight"); }
void VorlakNewStageUI::ShowGoToFightEffect() { ShowUI<engine::Transform>("con_goToFight"); }

void VorlakNewStageUI::SetRoundMessage(int round) {
    const int max = static_cast<int>(GameSettingTools::Instance().FightMaxRound());
    SetText("txt_RoundMsg", std::to_string(round) + "/" + std::to_string(max));
}

// ---------------------------------------------------------------- loading

void VorlakNewStageUI::OnStartLoadStage(engine::DateTime) {
    // From here until FinishLoading the fight and pause buttons do nothing, and a fight requested
    // in the previous stage no longer counts.
    loading_ = true;
    fightRequested_ = false;
    if (StageLoading) StageLoading->SetActive(true);
    HideUI<engine::Transform>("con_ChangeBlock");
    HideUI<engine::Transform>("con_goToFight");
    HideBag();
    if (const VorlakStageView game = VorlakStageView::Current(); game && perfectWindow_) {
        const bool has = perfectWindow_->Prepare(game.stageID());
        // A stage without a perfect chest shows no reward to preview.
        has ? ShowUI<engine::Button>("btn_PrefectPuzzleReword") : HideUI<engine::Button>("btn_PrefectPuzzleReword");
    }
    SetSliderValue("sli_PuzzleStep", 0);
    HideBoxCompleteLight();
    // The last stage may have ended on the fight side, so the puzzle view is brought back.
    SwitchPuzzleAndFightScene(false);
}

void VorlakNewStageUI::FinishLoading() {
    const VorlakStageView game = VorlakStageView::Current();
    if (!game || game.stageID() == -1) return;  // cleared while the curtain was up
    loading_ = false;
    if (StageLoading) StageLoading->SetActive(false);
    ShowUI<engine::Transform>("con_ChangeBlock");
    PlayerDataCtl::Instance().IsGerPerfectReward(game.stageID()) ? ShowUI<engine::Image>("img_GetPrefectReword")
                                                                      : HideUI<engine::Image>("img_GetPrefectReword");
    // With a plan id of -1 the name is blanked, so the title of the previous stage does not stay
    // on screen.
    SetText("txt_CurrentStageName", game.planID() != -1 ? StageLabel::Title(game.planID()) : std::string());
    if (auto* heads = catHeads_.get()) heads->StartTurns();
    ReflashFightBtnType();
    // Sets the power number at once, without counting or pulse; the fill bar still glides to its
    // value.
    ReflashPower(false);
    SwitchPuzzleAndFightScene(false);
}

// Detaches the screen from the stage that ended. The buttons get id -1 and the used mark until
// SetBlockItemData gives them new blocks, and resetting fightRequested_ makes late scene-change
// events fall through.
void VorlakNewStageUI::OnClearStage() {
    fightRequested_ = false;
    for (auto& b : blockButtons_)
        if (b) {
            b->id = -1;
            b->SetIsUsed(true);
        }
    if (auto* w = perfectWindow_.get()) w->Clear();
    SwitchPuzzleAndFightScene(false);
    SetSliderValue("sli_PuzzleStep", 0);
    HideBoxCompleteLight();
}

// ---------------------------------------------------------------- board feedback

void VorlakNewStageUI::OnAddNewBlock(int) { ReflashFightBtnType(); }

void VorlakNewStageUI::OnShowTableEffect() {
    // The table flashes under the new block; the effect's end lets the power count up.
    engine::GameObject* container = UITools::FindDescendant(gameObject(), "TableEffectContainer");
    // If there is no container or the effect does not start, the finish event is sent from here,
    // so the power still counts up.
    if (!container || !EffecrFactory::Instance().ShowTableAddBlockEffect(&container->transform()))
        EventCenter::Instance().EventTrigger(EventKey::ShowTableEffectFinished);
}

void VorlakNewStageUI::OnTableEffectFinished() { ReflashPower(true); }

// Brings the power number and the fill bar up to date. When animated, the number counts from what
// the label shows to the new total in 0.5 seconds; otherwise it is set directly. The bar glides
// for 0.8 seconds in both cases. Without a fight controller the power is taken as 0.
void VorlakNewStageUI::ReflashPower(bool animated) {
    auto* fight = VorlakFightCtl::Instance.get();
    const int target = fight ? fight->GetTotalPower() : 0;
    engine::Text* label = GetSavedComponent<engine::Text>("txt_PlayerPower");
    if (animated && label) {
        AudioMgr::Instance().PlaySE("SE_progressbar");
        int from = 0;
        // stoi throws on text that is no number, such as an empty label, or that is too large for
        // an int; the count then starts from 0.
        try {
            from = std::stoi(label->text());
        } catch (...) {
            from = 0;
        }
        // The callback holds a Ref and asks it on each step, so a label that goes away during the
        // count is skipped.
        engine::Ref<engine::Text> ref(label);
        engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(this), static_cast<float>(from), static_cast<float>(target), 0.5f,
                                      [ref](const float& v) {
                                          // Adding 0.5 before the cast rounds to the nearest whole
                                          // number: 99.6 shows as 100, where a plain cast would
                                          // give 99.
                                          if (auto* l = ref.get()) l->setText(std::to_string(static_cast<int>(v + 0.5f)));
                                      });
        auto& t = label->transform();
        auto pulse = engine::Tweens::NewSequence();
        // Out to 3.4 times the size and back at 0.3 seconds each way, so the pulse ends at 0.6
        // seconds, shortly after the count.
        pulse.Append(engine::Tweens::Scale(t, kPowerPulseScale, kPowerPulseSeconds).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(t, 1.f, kPowerPulseSeconds).SetEase(engine::Ease::Linear));
        pulse.SetLink(engine::Ref<engine::Object>(this));
    } else {
        SetText("txt_PlayerPower", std::to_string(target));
    }
    const float step = VorlakStageView::Current().boardFill();
    engine::Ref<engine::Slider> bar(GetSavedComponent<engine::Slider>("sli_PuzzleStep"));
    const float from = bar ? bar->value() : 0.f;
    engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(this), from, step, 0.8f, [bar](const float& v) {
        if (auto* b = bar.get()) b->setValue(v);
    }).OnComplete([this, step] {
        // The fill was read 0.8 seconds earlier and the board may have changed since, so the light
        // needs the controller's word as well as a nearly full bar.
        if (step > 0.99f && VorlakStageView::Current().boardComplete()) ShowUI<engine::Image>("img_BoxCompleteLight");
    });
}

// ---------------------------------------------------------------- fight

void VorlakNewStageUI::OnFightButton() {
    const VorlakStageView game = VorlakStageView::Current();
    // Once confirmed (or while the reminder is up) the button is done for this stage.
    if (!game || fightRequested_ || loading_ || !game.canStartFight()) return;
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    // Set before the reminder opens, so a second tap while that window waits for an answer is
    // turned away by the check above.
    fightRequested_ = true;
    ReflashFightBtnType();
    // The reminder appears when the player's setting asks for it and the board still has gaps. If
    // its container or prefab cannot be had, the code drops through to ConfirmFight and the fight
    // goes on without it.
    if (PlayerDataCtl::Instance().IsShowPhoneWindow() && !game.boardComplete()) {
        engine::GameObject* c = UITools::FindDescendant(gameObject(), "PhoneWindowContainer");
        engine::GameObject* go = c ? UITools::LoadInto(kPhoneWindow, &c->transform()) : nullptr;
        if (auto* phone = go ? go->GetComponent<VorlakPhoneWindow>() : nullptr) {
            // What the player weighs before a fight: the line-up against the enemy.
            if (const int enemy = game.enemyPower(); enemy > 0)
                phone->SetText("txt_PhoneMsg", "棋盘还没有拼满，拼满后猫咪会更强哦！\n我方战力 " + std::to_string(game.lineUpPower()) +
                                                       "  对  敌方战力 " + std::to_string(enemy));
            // The window's callbacks hold a Ref to the screen in case they run after it is gone.
            // OK keeps the request and confirms it; Cancel takes it back and lets the button light
            // up again.
            engine::Ref<VorlakNewStageUI> self(this);
            phone->clickOK = [self] {
                if (auto* s = self.get()) s->ConfirmFight();
            };
            phone->clickCancel = [self] {
                if (auto* s = self.get()) {
                    s->fightRequested_ = false;
                    s->ReflashFightBtnType();
                }
            };
            return;
        }
    }
    ConfirmFight();
}

// Asks the controller to commit to the fight, and on a refusal takes the request back. Once
// accepted, the cat heads run out first; then the music stops and the curtain goes up. Without a
// head group that last part runs at once.
void VorlakNewStageUI::ConfirmFight() {
    if (!VorlakStageView::Current().ConfirmFight()) {
        fightRequested_ = false;
        ReflashFightBtnType();
        return;
    }
    HideBag();
    SetRoundMessage(1);
    AudioMgr::Instance().PlaySE("SE_go");
    auto afterHeads = engine::Action::Bind(this, "headsLeft", [this] {
        HideUI<engine::Transform>("con_goToFight");
        AudioMgr::Instance().StopBGM();
        // This curtain is a prefab created for the fight, separate from the StageLoading object
        // that is switched on and off around stage loading.
        if (stageLoadingContainer) UITools::LoadInto(kStageLoading, &stageLoadingContainer->transform());
    });
    if (auto* heads = catHeads_.get()) heads->RunOutAll(afterHeads);
    else afterHeads();
}

// Gives the left and right offsets the same value, so the view slides sideways at the width its
// anchors give it. The vertical offsets are read and written back unchanged.
void VorlakNewStageUI::SetViewOffset(engine::GameObject* view, float left) {
    auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vec2 mn = net::quillfen::TweenTools::GetOffsetMin(*rect), mx = net::quillfen::TweenTools::GetOffsetMax(*rect);
    net::quillfen::TweenTools::SetOffsetMin(*rect, {left, mn.y});
    net::quillfen::TweenTools::SetOffsetMax(*rect, {left, mx.y});
}

// Keeps the two views side by side, one screen width of 1080 apart. For the puzzle they stand at 0
// and 1080; for the fight the puzzle moves to -1080 and the fight view to 0.
void VorlakNewStageUI::SwitchPuzzleAndFightScene(bool isFight) {
    SetViewOffset(PinTuWindow.get(), isFight ? -kViewWidth : 0);
    SetViewOffset(FightWindow.get(), isFight ? 0 : kViewWidth);
    // Both cameras draw straight to the screen: only the side in view may be on.
    if (auto* scene = VorlakFightScene::Instance.get(); scene && scene->battleView) scene->battleView->SetActive(isFight);
}

void VorlakNewStageUI::OnChangeToFightScene() {
    // Clearing or reloading the stage resets the flag, so an event left over from the earlier
    // request cannot bring up the fight view.
    if (!fightRequested_) return;
    SwitchPuzzleAndFightScene(true);
}

void VorlakNewStageUI::OnFightLoadingFinished() {
    if (!fightRequested_) return;
    // The IsFighting check keeps a repeated event from starting a fight that is already running.
    if (auto* fight = VorlakFightCtl::Instance.get(); fight && !fight->IsFighting()) fight->StartFight();
}

// ---------------------------------------------------------------- tools, bag, pause

void VorlakNewStageUI::OnToolsChanged() {
    SetText("txt_ReflashBlockNum", std::to_string(KnapsackCtl::Instance().GetReflashBlockNum()));
}

void VorlakNewStageUI::OnReflashBlock() {
    const VorlakStageView game = VorlakStageView::Current();
    // The offer stays as it is outside the puzzle step, once a fight is requested, and while the
    // player holds a block.
    if (!game || game.step() != VorlakGameStpe::Puzzle || fightRequested_ || game.heldBlock()) return;
    auto& bag = KnapsackCtl::Instance();
    // With no refreshes left the ad window is opened and nothing is spent; otherwise one is paid
    // before the new blocks are offered.
    if (bag.GetReflashBlockNum() <= 0) {
        if (auto* w = adWindow_.get()) w->ShowAdWindow(AdWindowType::FreshTool);
        return;
    }
    bag.ChangeReflashBlockNum(-1);
    game.OfferNewBlocks();
}

void VorlakNewStageUI::OnPause() {
    // A stage id of -1 means there is no stage to pause.
    if (VorlakStageView::Current().stageID() == -1 || loading_) return;
    if (auto* w = pauseWindow_.get()) w->Show();
}

void VorlakNewStageUI::ShowBag() {
    isBagShow = true;
    // Locks and counts are brought up to date before the panel opens.
    ReflashBag();
    if (auto* t = GetSavedComponent<engine::Transform>("con_Bag")) UIShell::Open(t->gameObject());
}

void VorlakNewStageUI::HideBag() {
    isBagShow = false;
    if (auto* t = GetSavedComponent<engine::Transform>("con_Bag")) UIShell::Close(t->gameObject());
}

// Creates a row for each bag entry from one prefab. The rows start with the same child names, and
// controls are looked up by name, so the children are renamed: buttons and pictures by entry id,
// lock cover and count by list position. An entry with id 12 in third place gets
// btn_SelectBlock012 and txt_SelectBlockNum002.
void VorlakNewStageUI::BuildBag() {
    auto* content = GetSavedComponent<engine::Transform>("con_BagContent");
    if (!content) return;
    const auto& entries = VorlakTotalBlockBagCtl::Instance().GetAllBlockBagItems();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int d = entries[i].id;
        engine::GameObject* row = UITools::LoadAt(kBagItem, content);
        if (!row) return;
        // Registers the child under its new name, which has to happen before AddClickListener and
        // GetSavedComponent look for that name below.
        auto rename = [&](const char* child, const std::string& name) {
            if (engine::GameObject* go = UITools::FindDescendant(*row, child)) {
                go->setName(name);
                AddSavedComponent(go->transform());
            }
        };
        rename("btn_SelectBlock", BagName("btn_SelectBlock", d));
        rename("img_SelectBlockLock", BagName("img_SelectBlockLock", d));
        rename("img_SelectBlock", BagName("img_SelectBlock", d));
        rename("con_SelectBlockLock", BagName("con_SelectBlockLock", static_cast<int>(i)));
        rename("txt_SelectBlockNum", BagName("txt_SelectBlockNum", static_cast<int>(i)));
        AddClickListener(BagName("btn_SelectBlock", d), [this, d] { ClickBlockBagItem(d); });
        if (const auto* shape = BaseBlockDataTools::Instance().GetBaseBlockDataItem(entries[i].blockID))
            if (engine::Image* img = GetSavedComponent<engine::Image>(BagName("img_SelectBlock", d))) {
                // The shape's picture carries its own colours; without one a tile in the block's colour
                // stands in.
                const int picID = shape->picIDs.empty() ? 0 : shape->picIDs.front();
                if (auto pic = UITools::ItemSprite(picID)) {
                    img->sprite = pic;
                    img->type = engine::Image::Type::Simple;
                    img->preserveAspect = true;
                    // White leaves the picture's own colours untinted.
                    img->color = engine::Color::White();
                } else {
                    img->color = VorlakPalette::BlockColor(picID);
                }
            }
    }
    ReflashBag();
}

// Rows are found by list position, so the entries must still be in the order BuildBag saw.
void VorlakNewStageUI::ReflashBag() {
    const auto& entries = VorlakTotalBlockBagCtl::Instance().GetAllBlockBagItems();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string lock = BagName("con_SelectBlockLock", static_cast<int>(i));
        entries[i].isUnlock ? HideUI<engine::Transform>(lock) : ShowUI<engine::Transform>(lock);
        SetText(BagName("txt_SelectBlockNum", static_cast<int>(i)), std::to_string(entries[i].num));
    }
}

// Opens the unlock window for a locked entry; an unknown or already unlocked one is ignored. The
// callback keeps the id, not the pointer, so it does not rely on the entry staying where it is in
// memory.
void VorlakNewStageUI::ClickBlockBagItem(int entryID) {
    const BlockBagItem* e = VorlakTotalBlockBagCtl::Instance().GetBlockBagItem(entryID);
    if (!e || e->isUnlock) return;
    if (auto* w = unlockWindow_.get())
        w->SetData(entryID, [entryID] { VorlakTotalBlockBagCtl::Instance().UnLockBlockItem(entryID); });
}
