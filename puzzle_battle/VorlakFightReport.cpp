/*
 * Turns a battle's outcome into the win or lose page and books what a win pays. The outcome events
 * lead to ShowReport, which reads the battle's serial number and stage from the fight controller
 * and picks the page; a win goes on to ShowWinReport, which books the rewards straight away
 * instead of waiting for a button. The serial number keeps a repeated call from showing or paying
 * the same battle twice. The four ways out pass through Leave, which closes the window, runs the
 * chosen exit and then settles the compose check that a paid win left pending.
 */
#include "puzzle_battle/VorlakFightReport.h"

#include <cmath>

#include "config/items/GameItemTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/VorlakAutoCompose.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle/VorlakTotalBlockBagCtl.h"
#include "puzzle_battle/VorlakFightCtl.h"
#include "framework/ui/WindowMotion.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakFightReport);

engine::Ref<VorlakFightReport> VorlakFightReport::Instance;

void VorlakFightReport::Deserialize(engine::FieldReader& r) {
    r("itemContent", itemContent);
    r("statsContent", statsContent);
    r("loseStatsContent", loseStatsContent);
}

void VorlakFightReport::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakFightReport>(this);
    // Shown, the window is lifted into the screen shell's stack: it is kept by reference, not as a child.
    for (const auto& c : transform().children()) panels_.emplace_back(c.get());
    AddClickListener("btn_winReturn", [this] { ReturnMainPanel(); });
    AddClickListener("btn_winNext", [this] { NextStage(); });
    AddClickListener("btn_Lose", [this] { ReturnMainPanel(); });
    AddClickListener("btn_ReportLoseItem1", [this] { JumpToHero(); });
    AddClickListener("btn_ReportLoseItem2", [this] { JumpToHero(); });
    AddClickListener("btn_ReportLoseItem4", [this] { JumpToHero(); });
    AddClickListener("btn_ReportLoseItem3", [this] { JumpToShop(); });
    AddClickListener("btn_ReporterWinSpecialReword", [this] { SpecialReword(); });
    HideUI<engine::Transform>("con_Win");
    HideUI<engine::Transform>("con_Lose");
    for (const auto& c : panels_)
        if (c) c->SetActive(false);  // hidden from the start, not faded out
}

void VorlakFightReport::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::StageWin, this, &VorlakFightReport::OnStageWin);
    bus.AddListener(EventKey::StageLose, this, &VorlakFightReport::OnStageLose);
}

void VorlakFightReport::OnDestroy() {
    // Emptied only by the window it points to: if a newer window's Awake has already taken the
    // place, the old one's late destruction leaves it alone.
    if (Instance.get() == this) Instance = {};
}

// The window's root object stays active (so it keeps hearing the outcome); its "Window" child is
// what shows.
void VorlakFightReport::ShowPanel() {
    for (const auto& c : panels_)
        if (c) net::quillfen::WindowMotion::Open(c.get());
}

void VorlakFightReport::HidePanel() {
    for (const auto& c : panels_)
        if (c) net::quillfen::WindowMotion::Close(c.get());
}

// Children marked for destruction are left out, so the count is right straight after
// ClearChildren, even while the old slots are still in the list. Without a holder the answer is 0.
int VorlakFightReport::slotCount() const {
    int n = 0;
    if (itemContent)
        for (const auto& c : itemContent->transform().children())
            if (!c->isDestroying()) ++n;
    return n;
}

void VorlakFightReport::ShowReport(VorlakFightReportType type) {
    VorlakFightCtl* ctl = VorlakFightCtl::Instance.get();
    // -1 stands for no fight controller. The check below lets it through each time, so without a
    // controller no call is held back. With one, serial 3 opens the window once and a second call
    // with 3 returns at once.
    const int battle = ctl ? ctl->battleSerial() : -1;
    // The stage controller and this window may both hear the outcome: one report per battle.
    if (battle == reportedBattle_ && battle >= 0) return;
    reportedBattle_ = battle;
    stageID_ = ctl ? ctl->stageID : -1;
    HideUI<engine::Transform>("con_Win");
    HideUI<engine::Transform>("con_Lose");
    // The lose branch returns before the unlock check and the rewards, so a lost battle changes
    // neither the block bag nor the player's items.
    if (type == VorlakFightReportType::Lose) {
        AudioMgr::Instance().PlaySE(SE::StageFail);
        ShowPanel();
        HideUI<engine::Transform>("con_Win");
        ShowUI<engine::Transform>("con_Lose");
        // Advice for the cause that applies: a board left with holes first, else the cats.
        if (VorlakGameCtl* game = VorlakGameCtl::Instance.get(); game && game->currentStageID != -1)
            SetText("txt_LoseHint", game->GetPuzzleStep() < 1.0f ? "棋盘还有空格，拼满它猫咪会更强" : "棋盘已拼满，升级或升星猫咪再来");
        ShowStats(loseStatsContent.get());
        return;
    }
    AudioMgr::Instance().PlaySE(SE::StageSuccess);
    // A hook replaces the bag's own check and gets the stage id as it is, -1 included; the bag is
    // asked only about a real stage. Either way this runs before ShowWinReport marks the stage
    // passed.
    if (onCheckBlockUnlock) onCheckBlockUnlock(stageID_);
    else if (stageID_ >= 0) VorlakTotalBlockBagCtl::Instance().CheckBlockUnlock(stageID_);
    ShowWinReport();
}

// Works in two halves. Down to the check on rewardedBattle_ it only resets and redraws the page;
// what follows changes the player's data and has to stay below that check.
void VorlakFightReport::ShowWinReport() {
    ShowPanel();
    HideUI<engine::Transform>("con_Lose");
    ShowUI<engine::Transform>("con_Win");
    // The extra reward is offered after every win; the window is reused.
    specialUsed_ = false;
    ShowUI<engine::Button>("btn_ReporterWinSpecialReword");
    ClearChildren(itemContent.get());
    ShowStats(statsContent.get());
    coin_ = diamond_ = 0;
    VorlakFightCtl* ctl = VorlakFightCtl::Instance.get();
    // Kept apart from reportedBattle_, which a lost battle moves on as well: this number tells
    // only which battle was last paid.
    const int battle = ctl ? ctl->battleSerial() : -1;
    if (battle == rewardedBattle_ && battle >= 0) return;
    // Noted before anything is granted, so a call that comes back here from something triggered
    // below finds the battle already paid.
    rewardedBattle_ = battle;

    const ReportReward reward = StageMgr::Instance().GetReportReward(stageID_);
    // The pass first: a game ended on the report keeps the stage, then what it gave.
    if (stageID_ >= 0) PlayerDataCtl::Instance().PassStage(stageID_);
    // XP is credited through the player's data and has its own slot; the items in the loop below
    // go to the knapsack.
    if (reward.xp > 0) {
        const GameItem* xpItem = GameItemTools::Instance().GetGameItemByID(XPItemID);
        AddSlot(XPItemID, xpItem ? xpItem->name : "经验", reward.xp);
        // Written at once: the count-up is only a show and may be cut short.
        PlayerDataCtl::Instance().ChangePlayerXP(reward.xp);
    }
    // coin_ and diamond_ keep the first entry of their currency, while the loop shows and books
    // each entry: gold entries of 100 and 50 leave coin_ at 100, make two slots and pass 100 and
    // then 50 to the knapsack. The flags make a first entry of 0 count as seen too.
    bool coinSeen = false, diamondSeen = false;
    for (const ReportRewardItem& item : reward.rewardItems) {
        if (item.itemId == GoldItemID && !coinSeen) coin_ = item.num, coinSeen = true;
        if (item.itemId == DiamondItemID && !diamondSeen) diamond_ = item.num, diamondSeen = true;
        AddSlot(item.itemId, item.gameItem ? item.gameItem->name : std::string(), item.num);
        KnapsackCtl::Instance().ChangeItemNum(item.itemId, item.num);
    }
    // Sent after the loop, so listeners that read the player's data on this event find all the
    // rewards booked.
    EventCenter::Instance().EventTrigger(EventKey::ReflashPlayerData);
    // Reached only by a win that was paid, so a lost battle or a repeated call leaves no compose
    // check behind.
    composePending_ = true;
}

// Only draws; the callers book the item themselves. A missing holder, template or label therefore
// costs the player the picture, not the reward.
void VorlakFightReport::AddSlot(int itemID, const std::string& name, int64_t amount) {
    if (!itemContent) return;
    engine::GameObject* slot = engine::Instantiate(kSlotTemplate, &itemContent->transform());
    if (!slot) return;
    slot->transform().setLocalScale(engine::Vec3::One());
    if (engine::Transform* icon = slot->transform().Find("img_ItemIcon")) {
        auto* img = icon->gameObject().GetComponent<engine::Image>();
        const GameItem* item = GameItemTools::Instance().GetGameItemByID(itemID);
        std::shared_ptr<engine::Texture> tex;
        // The picture is looked up before it is loaded, so an item without one leaves tex empty
        // and falls through to the coloured tile.
        if (item && !item->prefabPath.empty() && engine::Resources::Get().Find(item->prefabPath, {".png"}))
            tex = engine::Resources::Get().Load<engine::Texture>(item->prefabPath);
        if (img && tex) {
            img->sprite = tex;
        } else if (img) {
            // Without its picture an item still reads at a glance: a coloured tile with a mark.
            struct Look { int id; engine::Color color; const char* mark; };
            // An id found in this table gets its own colour and mark, so gold shows 金; another id
            // keeps the plain tile and the 礼 set below.
            static const Look looks[] = {{XPItemID, engine::Color::RGBA8(0x7B, 0xC8, 0xF6), "经"},
                                         {GoldItemID, engine::Color::RGBA8(0xF2, 0xB6, 0x40), "金"},
                                         {DiamondItemID, engine::Color::RGBA8(0x6F, 0xE3, 0xF2), "钻"}};
            img->color = engine::Color::RGBA8(0xC9, 0x9B, 0x6A);
            const char* mark = "礼";
            for (const Look& l : looks)
                if (l.id == itemID) img->color = l.color, mark = l.mark;
            if (engine::Transform* m = icon->Find("txt_ItemMark"))
                if (auto* t = m->gameObject().GetComponent<engine::Text>()) t->setText(mark);
        }
    }
    engine::Transform* label = slot->transform().Find("txt_ItemNum");
    engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    // The amount counts up from zero.
    const std::string prefix = name + "\n×";
    text->setText(prefix + "0");
    // Runs on unscaled time, so the count takes 0.8 seconds even while slow motion holds the time
    // scale down. Each step is rounded to a whole number: 12.6 shows as 13.
    engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&label->gameObject()), 0.0f, static_cast<float>(amount), 0.8f,
                                  [text, prefix](const float& v) { text->setText(prefix + std::to_string(static_cast<long long>(std::llround(v)))); })
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled(true);
}

void VorlakFightReport::ShowStats(engine::GameObject* holder) {
    // Cleared before the controller is checked, so rows of an earlier battle go even when there is
    // nothing to list now.
    ClearChildren(holder);
    VorlakFightCtl* ctl = VorlakFightCtl::Instance.get();
    if (!holder || !ctl) return;
    for (const VorlakUnitReport& row : ctl->DamageReport()) {
        engine::GameObject* line = engine::Instantiate(kStatRowTemplate, &holder->transform());
        // A template that can't be created would fail for the other rows too, so the list ends
        // here; a row without a text is merely passed over.
        if (!line) return;
        auto* text = line->GetComponentInChildren<engine::Text>();
        if (!text) continue;
        const std::string name = row.name.empty() ? (row.isEnemy ? "敌人" : "猫咪") : row.name;
        // Fractions are cut off, not rounded: 99.9 dealt reads 99.
        text->setText(name + "  造成 " + std::to_string(static_cast<long long>(std::trunc(row.dealt))) + " / 承受 " +
                      std::to_string(static_cast<long long>(std::trunc(row.taken))));
        if (row.isEnemy) text->color = engine::Color::RGBA8(0xD9, 0x49, 0x3E);
    }
}

void VorlakFightReport::ClearChildren(engine::GameObject* holder) {
    if (!holder) return;
    // Walks over a copy of the child list, so a Destroy that changes the list can't upset the
    // loop.
    for (const auto& c : std::vector(holder->transform().children())) engine::Object::Destroy(c.get());
}

void VorlakFightReport::SpecialReword() {
    if (specialUsed_) return;
    // Set before the advertisement starts, so more clicks while it plays ask for nothing. Only the
    // next ShowWinReport opens the offer again.
    specialUsed_ = true;
    HideUI<engine::Button>("btn_ReporterWinSpecialReword");
    const engine::Action grant = engine::Action::Bind(this, "GrantSpecialReward", [this] { GrantSpecialReward(); });
    if (showRewardedAd) showRewardedAd(grant);
    else grant();
}

// Runs at once or when the advertisement calls back. Its slots join those of the win, but coin_
// and diamond_ stay as they were and hold the win's own amounts.
void VorlakFightReport::GrantSpecialReward() {
    const ReportReward reward = StageMgr::Instance().GetSpecialReportReward(stageID_);
    for (const ReportRewardItem& item : reward.rewardItems) {
        KnapsackCtl::Instance().ChangeItemNum(item.itemId, item.num);
        AddSlot(item.itemId, item.gameItem ? item.gameItem->name : std::string(), item.num);
    }
}

// The order matters: the window is closed before the exit runs, so the next screen doesn't open
// beneath it, and the compose check comes last so that what it presents appears after the change
// of screen.
void VorlakFightReport::Leave(const engine::Action& where) {
    // An enemy's slow-motion death may still be running when the player leaves.
    engine::World::Current().time().timeScale = 1;
    ClearChildren(itemContent.get());
    HidePanel();
    if (where) where();
    // Parts won in the stage (fragments, exclusive parts) compose now, once per win, not on
    // every single item the report granted. The check presents what it composed itself.
    if (composePending_) {
        // Used up here even when there is no composer, so a later exit doesn't repeat the check
        // for the same win.
        composePending_ = false;
        if (auto* compose = VorlakAutoCompose::Instance.get()) compose->CheckAutoCompose();
    }
}

// Without a stage controller (a test bench) leaving still clears the battle.
static void ClearTheStage() {
    // The event alone is enough to empty the battle scene: VorlakFightScene listens for it and
    // destroys its units and its scene.
    if (auto* game = VorlakGameCtl::Instance.get()) game->ClearStage();
    else EventCenter::Instance().EventTrigger(EventKey::ClearStage);
}

static void ShowMainMenu() {
    if (auto* view = VorlakGameCtl::StageView.get()) view->ShowMainUI();
}

void VorlakFightReport::ReturnMainPanel() {
    // A handler set from outside replaces the fallback whole. Leave doesn't clear the stage
    // itself, so such a handler has to see to that.
    Leave(onReturnMain ? onReturnMain : engine::Action::Anonymous([] { ClearTheStage(); ShowMainMenu(); }));
    // Sent again after leaving, which also covers what was booked since the report opened, such as
    // the extra reward.
    EventCenter::Instance().EventTrigger(EventKey::ReflashPlayerData);
}

void VorlakFightReport::NextStage() {
    Leave(onNextStage ? onNextStage : engine::Action::Anonymous([] {
        if (auto* game = VorlakGameCtl::Instance.get()) game->NextStage();
        else ClearTheStage();
    }));
}

// The hero window and the shop open from the main menu's screens, so the stage is left first.
void VorlakFightReport::JumpToHero() {
    Leave(onJumpToHero ? onJumpToHero : engine::Action::Anonymous([] { ClearTheStage(); ShowMainMenu(); }));
}

// Without a handler both jumps end on the main menu; opening the hero window or the shop is the
// handler's part.
void VorlakFightReport::JumpToShop() {
    Leave(onJumpToShop ? onJumpToShop : engine::Action::Anonymous([] { ClearTheStage(); ShowMainMenu(); }));
}
