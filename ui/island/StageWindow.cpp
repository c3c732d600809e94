/*
 * Builds the chapter page from the player's saved progress and runs the scene that follows a won
 * stage. UpdateUI redraws the texts and nodes for currentChapterID, while InitChapterBox redraws
 * the chests, so a change of chapter needs both. The GetNewBlock event starts a chain of steps:
 * OnGetNewBlock, FlyNewBlock, BlockLanded, AfterLanding, EndReturn, HandOutStageChest. Some links
 * wait for a frame, a flight or a delay, so each passes stageID and finishedChapter along instead
 * of reading them again. The chain has to reach EndReturn, which takes the mask down and clears
 * returning_.
 */
#include "ui/island/StageWindow.h"
#include "ui/common/StageLabel.h"

#include <algorithm>

#include "config/stage/ChapterDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/core/World.h"
#include "framework/timer/TimerTools.h"
#include "island/IslandStageView.h"
#include "island/ShipCtl.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "ui/common/FlyImage.h"
#include "ui/common/UITools.h"
#include "ui/common/SpriteTools.h"
#include "config/items/GameItemTools.h"
#include "ui/island/GetBlockWindow.h"
#include "ui/island/StageBlockShow.h"
#include "ui/island/StageBoxButton.h"
#include "ui/island/UI3DMesh.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(StageWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<StageWindow> StageWindow::Instance;

// k counts from 0, so chest k sits at the end of its stage's share of the bar, 10 units back. With
// 4 stages on a bar 400 wide, k = 1 gives 400 * 2 / 4 - 10 = 190 and the last, k = 3, gives 390.
float StageWindow::ChestX(int k, int stagesInChapter, float width) {
    if (stagesInChapter <= 0) return 0;
    return width * static_cast<float>(k + 1) / static_cast<float>(stagesInChapter) - 10;
}

void StageWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<StageWindow>(this);
    // Has to be set before BuildChapterPictures below, which activates the picture whose id
    // matches it.
    currentChapterID = PlayerDataCtl::Instance().GetCurrentPassMaxChapter();
    AddClickListener("btn_GO", [this] { StartStage(); });
    AddClickListener("btn_left", [this] { PreChapter(); });
    AddClickListener("btn_Right", [this] { NextChapter(); });
    AddClickListener("btn_Box", [this] { ShowChapterBoxHint(); });
    // The ship opens with the chapter before the first: its key is that chapter's last win.
    const ChapterDataTools& chapters = ChapterDataTools::Instance();
    UITools::SetShown(*this, "tog_ShowOrHideShip", chapters.GetChapterInfoByID(0) && PlayerDataCtl::Instance().IsPassChapter(0));
    // The toggle is put to off without running a handler; Start adds the handler and then sets the
    // matching view itself.
    if (auto* t = GetSavedComponent<engine::Toggle>("tog_ShowOrHideShip")) t->SetIsOnWithoutNotify(false);
    if (engine::GameObject* w = UITools::FindDescendant(gameObject(), "GetBlockWindow"))
        getBlockWindow = engine::Ref<GetBlockWindow>(w->GetComponent<GetBlockWindow>());
    BuildChapterPictures();
}

// Until started_ is set here, OnEnable subscribes to the events but draws nothing, so the first
// drawing is done by the calls below.
void StageWindow::Start() {
    started_ = true;
    AddOnToggleValueChange("tog_ShowOrHideShip", [this](bool on) { ShowShip(on); });
    ShowShip(false);
    UpdateUI();
    InitChapterBox();
}

// Makes one picture for each chapter in the table, reached or not, and keeps it for the life of
// the page; turning pages merely switches which one is active. A chapter whose prefab can't be
// used is logged and gets no entry, so ChapterPicture returns null for it.
void StageWindow::BuildChapterPictures() {
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_StageBlock");
    if (!holder) return;
    for (const Chapter& c : ChapterDataTools::Instance().GetAllChapterInfo()) {
        const GameItem* item = GameItemTools::Instance().GetGameItemByID(c.prefabPathId);
        engine::GameObject* go = item ? UITools::LoadAt(item->prefabPath, holder) : nullptr;
        StageBlockShow* show = go ? go->GetComponent<StageBlockShow>() : nullptr;
        if (!show) {
            engine::Log::Error("章节" + std::to_string(c.id) + "没有地图");
            continue;
        }
        go->setName("Chapter" + std::to_string(c.id));
        show->chapterID = c.id;
        // Stages already passed go into the picture here in one go. A stage won later is added
        // singly, by CreateBlock in FlyNewBlock and CreateRangeBlock in BlockLanded.
        const auto passed = PlayerDataCtl::Instance().GetChapterPassedStage(c.id);
        show->InitRangeBlock(passed);
        show->InitBlock(passed);
        go->SetActive(c.id == currentChapterID);
        chapterItemData[c.id] = engine::Ref<StageBlockShow>(show);
    }
}

// Null when the chapter has no picture; callers check for it and carry on without one.
StageBlockShow* StageWindow::ChapterPicture(int chapterID) const {
    auto it = chapterItemData.find(chapterID);
    return it == chapterItemData.end() ? nullptr : it->second.get();
}

// Falls back to a plain tip when there is no guide container or the bubble can't be loaded, and
// does nothing when there is no WindowBase either.
void StageWindow::ShowChapterBoxHint() {
    WindowBase* w = WindowBase::Instance.get();
    engine::Transform* guides = w && w->GuideContainer ? &w->GuideContainer->transform() : nullptr;
    // One bubble at a time; it closes by itself.
    if (engine::GameObject* old = guides ? UITools::FindDescendant(*w->GuideContainer, "ChapterBoxHint") : nullptr)
        if (!old->isDestroying()) return;
    engine::GameObject* d = guides ? UITools::LoadInto(kGuideDialog, guides) : nullptr;
    if (!d) {
        if (w) w->ShowTips(std::string("通关后可开启超级宝箱"));
        return;
    }
    d->setName("ChapterBoxHint");
    UITools::SetText(*d, "txt_GuideDIalogText", "通关后可开启超级宝箱");
    // The bubble may be destroyed by something else before the two seconds are up, so the callback
    // holds a Ref and tests it first.
    engine::Tweens::Delay(engine::Ref<engine::Object>(d), 2.0f).SetUnscaled().OnComplete([d = engine::Ref<engine::GameObject>(d)] {
        if (d) engine::Object::Destroy(*d);
    });
}

void StageWindow::ShowShip(bool isShow) {
    // SetShipToggle raises this flag while it changes the toggle, so the handler call that results
    // from it ends here.
    if (IgnoreTog) return;
    if (ShipCtl* ship = ShipCtl::Instance.get()) {
        if (isShow) ship->ShowShip();
        else ship->HideShip();
    }
    UITools::SetShown(*this, "con_ShipShow", isShow);
    // The ship's camera draws into a picture of its own, shown here.
    if (isShow)
        if (ShipCtl* ship = ShipCtl::Instance.get())
            if (engine::Camera* cam = ship->shipCamera.get())
                if (cam->targetTexture)
                    if (auto* img = GetSavedComponent<engine::Image>("img_ShipShow")) img->sprite = cam->targetTexture;
    if (isShow)
        if (UI3DMesh* mesh = UI3DMesh::Instance.get()) mesh->Clear();
    // The map parts take the opposite state of con_ShipShow, so the ship view and the chapter map
    // replace each other.
    UITools::SetShown(*this, "con_StageBlock", !isShow);
    UITools::SetShown(*this, "con_StageNodes", !isShow);
    UITools::SetShown(*this, "txt_StageName", !isShow);
}

// Changes what the toggle displays without switching the view. The flag is down again on return,
// so callers follow with ShowShip(true) to do the switch once, explicitly.
void StageWindow::SetShipToggle(bool on) {
    UITools::SetShown(*this, "tog_ShowOrHideShip", true);
    IgnoreTog = true;
    ChangeToggleValue("tog_ShowOrHideShip", on);
    IgnoreTog = false;
}

void StageWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::GetNewBlock, this, &StageWindow::OnGetNewBlock);
    bus.AddListener(EventKey::ReturnToMap, this, &StageWindow::OnReturnToMap);
    // Back in view (the island menu after the puzzle mode, say): progress made meanwhile shows.
    if (started_) UpdateUI();
}

// Returns the ids in ascending order whatever the order of the table; the binary searches in
// PreChapter and NextChapter and the front/back tests in UpdateUI depend on that.
std::vector<int> StageWindow::ReachedChapters() const {
    // Chapter ids need not be consecutive: page over those the table holds, up to the one in play.
    std::vector<int> ids;
    const int reached = PlayerDataCtl::Instance().GetCurrentPassMaxChapter();
    for (const Chapter& c : ChapterDataTools::Instance().GetAllChapterInfo())
        if (c.id <= reached) ids.push_back(c.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void StageWindow::PreChapter() {
    const auto ids = ReachedChapters();
    // lower_bound finds the first id not below the current one, so the entry before it is the
    // nearest lower chapter. With ids 0, 1, 3 and chapter 3 showing, this goes to 1. If it lands
    // on the first entry there is nothing lower and the page stays.
    auto it = std::lower_bound(ids.begin(), ids.end(), currentChapterID);
    if (it == ids.begin() || ids.empty()) return;
    currentChapterID = *std::prev(it);
    UpdateUI();
    InitChapterBox();
}

void StageWindow::NextChapter() {
    const auto ids = ReachedChapters();
    // upper_bound finds the first id above the current one: with ids 0, 1, 3 and chapter 1
    // showing, this goes to 3. At the last reached chapter it gives end() and the page stays.
    auto it = std::upper_bound(ids.begin(), ids.end(), currentChapterID);
    if (it == ids.end()) return;
    currentChapterID = *it;
    UpdateUI();
    InitChapterBox();
}

// Safe to call repeatedly: it reads progress afresh and rebuilds the nodes, but leaves the chests
// on the bar as they are.
void StageWindow::UpdateUI() {
    const auto ids = ReachedChapters();
    // The ids are sorted, so comparing with the first and last is enough to tell whether an arrow
    // has somewhere to go.
    const bool hasPrev = !ids.empty() && ids.front() < currentChapterID;
    const bool hasNext = !ids.empty() && ids.back() > currentChapterID;
    if (hasPrev) UITools::SetShown(*this, "btn_left", true);
    else UITools::SetShown(*this, "btn_left", false);
    if (hasNext) UITools::SetShown(*this, "btn_Right", true);
    else UITools::SetShown(*this, "btn_Right", false);
    const Chapter* chapter = ChapterDataTools::Instance().GetChapterInfoByID(currentChapterID);
    SetText("txt_StageName", chapter ? chapter->name : "");
    const auto stages = StageMgr::Instance().GetLevelplanItemsByChapter(currentChapterID);
    const int total = static_cast<int>(stages.size());
    const int passed = PlayerDataCtl::Instance().GetPassStageNumInChapter(currentChapterID);
    // 3 of 12 stages passed fills the bar to 0.25; a chapter with no stages shows 0 instead of
    // dividing by zero.
    SetSliderValue("sli_StagePer", total > 0 ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f);
    SetText("txt_StagePer", std::to_string(passed) + "/" + std::to_string(total));
    // The button stays visible after the last stage; StartStage then answers a press with a tip.
    const bool done = PlayerDataCtl::Instance().IsCampaignComplete();
    SetText("txt_GOLabel", done ? "全部通关" : "开始");
    BuildChapterMap();
}

// Activates the current chapter's picture and replaces the old nodes with new ones, so a node's
// look is decided once, from the progress at this moment.
void StageWindow::BuildChapterMap() {
    for (const auto& [id, show] : chapterItemData)
        if (show) show->gameObject().SetActive(id == currentChapterID);
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_StageNodes");
    if (!holder) return;
    for (const auto& c : holder->children()) engine::Object::Destroy(*c);
    const auto stages = StageMgr::Instance().GetLevelplanItemsByChapter(currentChapterID);
    const int next = PlayerDataCtl::Instance().GetNextStageID();
    // A winding path: two columns swapping sides, from the bottom up.
    const int n = static_cast<int>(stages.size());
    for (int i = 0; i < n; ++i) {
        const LevelplanItem* s = stages[i];
        engine::GameObject* node = UITools::LoadInto(kStageNode, holder, false);
        if (!node) return;
        node->setName("StageNode" + std::to_string(s->id));
        // Keeps the divisor at 1 or more, so a chapter with a single stage doesn't divide by zero.
        const float rows = static_cast<float>(std::max(1, n - 1));
        // Spreads the nodes evenly from -400 to 380: five stages sit at -400, -205, -10, 185 and
        // 380. A lone stage goes to the middle.
        const float y = n == 1 ? 0.0f : -400 + 780 * i / rows;
        // Even nodes go left and odd ones right, with the distance changing in a cycle of four:
        // -120, 220, -220, 120, then -120 again.
        const float x = (i % 2 == 0 ? -1 : 1) * (i % 4 == 1 || i % 4 == 2 ? 220.0f : 120.0f);
        if (auto* rt = node->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({x, y});
        // A node is passed, next or locked, and passed is tested first below, so it wins if both
        // flags are true.
        const bool passed = PlayerDataCtl::Instance().IsPassStage(s->id);
        const bool isNext = s->id == next;
        // The tile carries the stage's one number; a name under it would only repeat it.
        UITools::SetText(*node, "Number", std::to_string(StageLabel::Number(s->id)));
        if (engine::GameObject* name = UITools::FindDescendant(*node, "Name")) name->SetActive(false);
        auto& sprites = SpriteTools::Instance();
        UITools::SetSprite(*node, "Mark", passed ? sprites.GetHeroYellowStar()
                                                      : isNext ? nullptr : sprites.GetSpriteByResourcePath("Textures/UI/lock", true));
        // Hidden just for the next stage while it is unpassed, which has no mark to carry; it gets
        // the ring instead.
        if (engine::GameObject* badge = UITools::FindDescendant(*node, "Badge")) badge->SetActive(passed || !isNext);
        if (engine::GameObject* ring = UITools::FindDescendant(*node, "Current")) ring->SetActive(isNext);
        if (engine::GameObject* disc = UITools::FindDescendant(*node, "Disc"))
            if (auto* img = disc->GetComponent<engine::Image>())
                img->color = passed ? engine::Color::RGBA8(0xF2, 0xB6, 0x40) : isNext ? engine::Color::RGBA8(0xF5, 0x92, 0x2F)
                                                                                    : engine::Color::RGBA8(0x9A, 0xA3, 0xAD);
    }
}

// Clears and refills the chest bar for the current chapter. Each entry of boxes pairs a stage's
// place in the chapter with its id: the place sets the position, the id sets up the button.
void StageWindow::InitChapterBox() {
    engine::Transform* bar = GetSavedComponent<engine::Transform>("con_StageBoxContainer");
    if (!bar) return;
    for (const auto& c : bar->children()) engine::Object::Destroy(*c);
    const auto boxes = StageMgr::Instance().GetChapterBoxIndexs(currentChapterID);
    const int n = static_cast<int>(StageMgr::Instance().GetLevelplanItemsByChapter(currentChapterID).size());
    auto* barRect = bar->gameObject().GetComponent<engine::RectTransform>();
    const float w = barRect ? barRect->rect().width : 0;
    for (const auto& [k, stageID] : boxes) {
        engine::GameObject* go = UITools::LoadInto(kBoxButton, bar, false);
        if (!go) return;
        go->setName("btn_StageBox" + std::to_string(stageID));
        if (auto* box = go->GetComponent<StageBoxButton>()) box->Init(stageID);
        if (auto* rt = go->GetComponent<engine::RectTransform>()) {
            // Anchors the chest to the middle of the bar's left edge, because ChestX measures from
            // that end.
            rt->setAnchors({0, 0.5f}, {0, 0.5f});
            rt->setAnchoredPosition({ChestX(k, n, w), 0});
        }
    }
}

// Gives up without locking the button when it is already locked, no island game is running or the
// campaign is complete.
void StageWindow::StartStage() {
    if (!isBtnGoClickAble) return;
    const IslandStageView game = IslandStageView::Current();
    if (!game) return;
    if (PlayerDataCtl::Instance().IsCampaignComplete()) {
        if (WindowBase* w = WindowBase::Instance.get()) w->ShowTips(std::string("所有关卡都已通过"));
        return;
    }
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    // If the toggle is on, switching it off runs its handler, which hides the ship. If it is
    // already off no change would be reported, so ShowShip is called directly.
    if (GetToggleValue("tog_ShowOrHideShip")) ChangeToggleValue("tog_ShowOrHideShip", false);
    else ShowShip(false);
    // One stage per press: a second tap while the stage comes up starts nothing.
    isBtnGoClickAble = false;
    EventCenter::Instance().EventTrigger(EventKey::StartStage);
    // When no stage starts, nothing will come back to unlock the button, so it is unlocked here.
    // Otherwise it stays locked until OnReturnToMap or the end of a block's flight.
    if (!game.StartNextStage()) isBtnGoClickAble = true;
}

void StageWindow::OnReturnToMap() {
    isBtnGoClickAble = true;
    UpdateUI();
}

// Entry point of the return from a won stage. It turns to that stage's chapter, raises the mask
// and locks the button before the flight is scheduled.
void StageWindow::OnGetNewBlock(int stageID) {
    // A negative result means the stage belongs to no known chapter; the page then stays where it
    // is.
    const int chapter = StageMgr::Instance().GetChapterIDByStageID(stageID);
    if (chapter >= 0) currentChapterID = chapter;
    // The stage finished its chapter when the next stage is the first of a later chapter.
    const int next = PlayerDataCtl::Instance().GetNextStageID();
    const int nextChapter = StageMgr::Instance().GetChapterIDByStageID(next);
    // If stage 12 ends chapter 2 and stage 13 opens chapter 3, winning 12 makes next 13 and this
    // is true. After a win in mid-chapter, next lies in the same chapter and it is false.
    const bool finishedChapter = nextChapter > chapter && StageMgr::Instance().GetChapterFirstStageID(nextChapter) == next;
    if (finishedChapter) engine::Log::Info(std::to_string(chapter) + "章节：" + std::to_string(next));
    returning_ = true;
    if (WindowBase* w = WindowBase::Instance.get()) w->ShowMask();
    isBtnGoClickAble = false;
    UpdateUI();
    InitChapterBox();
    // The picture is laid out by the next frame; the flight starts from there.
    net::quillfen::TimerTools::Instance().AddFrameTask(
        engine::Action::Bind(this, "flyNewBlock", [this, stageID, finishedChapter] { FlyNewBlock(stageID, finishedChapter); }), 1);
}

// Adds the won stage's cell to the picture and sends a copy of its shape flying to it. The two
// callbacks are the same steps, in the same order, as the branch for a missing flight.
void StageWindow::FlyNewBlock(int stageID, bool finishedChapter) {
    StageBlockShow* show = ChapterPicture(currentChapterID);
    engine::GameObject* cell = show ? show->CreateBlock(stageID, true) : nullptr;
    GetBlockWindow* fly = getBlockWindow.get();
    const StagePicture* pic = ChapterDataTools::Instance().GetStagePicture(StageMgr::Instance().GetStagePatchID(stageID));
    if (!cell || !fly || !pic) {
        // Nothing to fly (a stage without a picture): the rest goes on at once.
        if (cell) cell->SetActive(true);
        BlockLanded(stageID, finishedChapter);
        AfterLanding(stageID, finishedChapter);
        return;
    }
    fly->SetBlockShape(pic->data, show->cellSize);
    // The flight belongs to another window and may finish after this one is gone, so its callbacks
    // hold a Ref and check it.
    const engine::Ref<StageWindow> self(this);
    fly->MoveToTarget(show->GetBlockCanvasCenter(stageID), cell,
                      [self, stageID, finishedChapter] { if (self) self->BlockLanded(stageID, finishedChapter); },
                      [self, stageID, finishedChapter] { if (self) self->AfterLanding(stageID, finishedChapter); });
}

void StageWindow::BlockLanded(int stageID, bool finishedChapter) {
    (void)finishedChapter;
    AudioMgr::Instance().PlaySE(SE::Complete);
    if (UI3DMesh* mesh = UI3DMesh::Instance.get()) mesh->Clear();
    isBtnGoClickAble = true;
    // Copied because the work runs a frame later and must reach the picture the block landed on,
    // even if currentChapterID has changed by then.
    const int chapter = currentChapterID;
    net::quillfen::TimerTools::Instance().AddFrameTask(engine::Action::Bind(this, "rangeBlock", [this, chapter, stageID] {
        if (StageBlockShow* show = ChapterPicture(chapter)) show->CreateRangeBlock(stageID, true);
    }), 1);
}

// Picks one of three endings: the key, the finished chapter's ship scene or none. Each leads to
// EndReturn once.
void StageWindow::AfterLanding(int stageID, bool finishedChapter) {
    UpdateUI();
    const int chapter = currentChapterID;
    engine::Tweens::Delay(engine::Ref<engine::Object>(this), settleDelay).SetUnscaled().OnComplete([this, chapter, stageID] {
        if (StageBlockShow* show = ChapterPicture(chapter)) show->SettleBlock(stageID);
    });
    // Tested before finishedChapter, so if the key stage also ends its chapter, the key scene
    // plays and the chapter's ship scene is skipped. The flag is still passed on, so the page
    // moves to the new chapter afterwards.
    if (stageID == kKeyStage) {
        FlyKey([this, stageID, finishedChapter] {
            SetShipToggle(true);
            ShowShip(true);
            AudioMgr::Instance().PlaySE(SE::guide_0);
            if (ShipCtl* ship = ShipCtl::Instance.get()) ship->ShowStartShip();
            // Holds the mask for shipStartTime, 5 seconds by default, while the ship scene plays.
            engine::Tweens::Delay(engine::Ref<engine::Object>(this), shipStartTime).SetUnscaled().OnComplete([this, stageID, finishedChapter] {
                EndReturn(stageID, finishedChapter);
            });
        });
        return;
    }
    if (finishedChapter) {
        engine::Tweens::Delay(engine::Ref<engine::Object>(this), chapterShipDelay).SetUnscaled().OnComplete([this, stageID, finishedChapter] {
            SetShipToggle(true);
            ShowShip(true);
            // currentChapterID is still the finished chapter here; it moves on later, in
            // HandOutStageChest.
            if (ShipCtl* ship = ShipCtl::Instance.get()) ship->ShowShipAndMoveToTarget(currentChapterID);
            EndReturn(stageID, finishedChapter);
        });
        return;
    }
    EndReturn(stageID, finishedChapter);
}

// Undoes what OnGetNewBlock set up. The mask comes down before the chest is offered, so the player
// can deal with the chest window.
void StageWindow::EndReturn(int stageID, bool finishedChapter) {
    returning_ = false;
    isBtnGoClickAble = true;
    if (WindowBase* w = WindowBase::Instance.get()) w->HideMask();
    HandOutStageChest(stageID, finishedChapter);
}

void StageWindow::FlyKey(std::function<void()> arrived) {
    StageBlockShow* show = ChapterPicture(currentChapterID);
    engine::GameObject* toggle = UITools::FindDescendant(gameObject(), "tog_ShowOrHideShip");
    FlyImage::Options o;
    o.count = 1;
    o.size = 120;
    o.seconds = keyFlyTime;
    o.sprite = UITools::Sprite(kKey);
    // The rest of the return hangs on this callback: if it didn't run, EndReturn would not be
    // reached and the mask would stay up.
    o.onDone = std::move(arrived);
    // Without a picture or a toggle nothing flies and the key is simply there.
    FlyImage::Fly(show ? &show->gameObject() : nullptr, toggle, o);
}

void StageWindow::HandOutStageChest(int stageID, bool finishedChapter) {
    // Last step of the return: turns to the furthest chapter if one was just finished, then
    // redraws the chests. It runs after the chest is collected, or at once when there is none to
    // open.
    auto moveOn = [this, finishedChapter] {
        if (finishedChapter) {
            currentChapterID = PlayerDataCtl::Instance().GetCurrentPassMaxChapter();
            UpdateUI();
        }
        InitChapterBox();
    };
    const LevelplanItem* item = StageMgr::Instance().GetLevelplanItem(stageID);
    // -1 stands for no chest and is also used when the stage isn't in the table.
    const int treasure = item ? item->LevelTreasure : -1;
    WindowBase* w = WindowBase::Instance.get();
    if (treasure == -1 || !w) {
        moveOn();
        return;
    }
    // Copied for the callback, which runs later, so that the chest is credited to the chapter it
    // was won in.
    const int chapter = currentChapterID;
    // GetChapterBox comes before moveOn, so the chest bar is rebuilt after the chest has been
    // taken. If the box can't be opened, moveOn runs directly and the page still advances.
    if (!w->OpenTreasureBox(treasure, engine::Action::Bind(this, "chest", [chapter, moveOn] {
            PlayerDataCtl::Instance().GetChapterBox(chapter);
            moveOn();
        })))
        moveOn();
}
