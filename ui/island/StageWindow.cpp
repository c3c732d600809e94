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
#include "island/IslandStageView.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "ui/common/UITools.h"
#include "ui/common/SpriteTools.h"
#include "ui/island/StageBoxButton.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(StageWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<StageWindow> StageWindow::Instance;

float StageWindow::ChestX(int k, int stagesInChapter, float width) {
    if (stagesInChapter <= 0) return 0;
    return width * static_cast<float>(k + 1) / static_cast<float>(stagesInChapter) - 10;
}

void StageWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<StageWindow>(this);
    currentChapterID = PlayerDataCtl::Instance().GetCurrentPassMaxChapter();
    AddClickListener("btn_GO", [this] { StartStage(); });
    AddClickListener("btn_left", [this] { PreChapter(); });
    AddClickListener("btn_Right", [this] { NextChapter(); });
    AddClickListener("btn_Box", [] {
        if (WindowBase* w = WindowBase::Instance.get()) w->ShowTips(std::string("通关后可开启超级宝箱"));
    });
}

void StageWindow::Start() {
    started_ = true;
    UpdateUI();
    InitChapterBox();
}

void StageWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::GetNewBlock, this, &StageWindow::OnGetNewBlock);
    bus.AddListener(EventKey::ReturnToMap, this, &StageWindow::OnReturnToMap);
    // Back in view (the island menu after the puzzle mode, say): progress made meanwhile shows.
    if (started_) UpdateUI();
}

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
    auto it = std::lower_bound(ids.begin(), ids.end(), currentChapterID);
    if (it == ids.begin() || ids.empty()) return;
    currentChapterID = *std::prev(it);
    UpdateUI();
    InitChapterBox();
}

void StageWindow::NextChapter() {
    const auto ids = ReachedChapters();
    auto it = std::upper_bound(ids.begin(), ids.end(), currentChapterID);
    if (it == ids.end()) return;
    currentChapterID = *it;
    UpdateUI();
    InitChapterBox();
}

void StageWindow::UpdateUI() {
    const auto ids = ReachedChapters();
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
    SetSliderValue("sli_StagePer", total > 0 ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f);
    SetText("txt_StagePer", std::to_string(passed) + "/" + std::to_string(total));
    const bool done = PlayerDataCtl::Instance().IsCampaignComplete();
    SetText("txt_GOLabel", done ? "全部通关" : "开始");
    BuildChapterMap();
}

void StageWindow::BuildChapterMap() {
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_StageBlock");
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
        const float rows = static_cast<float>(std::max(1, n - 1));
        const float y = n == 1 ? 0.0f : -400 + 780 * i / rows;
        const float x = (i % 2 == 0 ? -1 : 1) * (i % 4 == 1 || i % 4 == 2 ? 220.0f : 120.0f);
        if (auto* rt = node->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {x, y};
        const bool passed = PlayerDataCtl::Instance().IsPassStage(s->id);
        const bool isNext = s->id == next;
        // The tile carries the stage's one number; a name under it would only repeat it.
        UITools::SetText(*node, "Number", std::to_string(StageLabel::Number(s->id)));
        if (engine::GameObject* name = UITools::FindDescendant(*node, "Name")) name->SetActive(false);
        auto& sprites = SpriteTools::Instance();
        UITools::SetSprite(*node, "Mark", passed ? sprites.GetHeroYellowStar()
                                                      : isNext ? nullptr : sprites.GetSpriteByResourcePath("Textures/UI/lock", true));
        if (engine::GameObject* mark = UITools::FindDescendant(*node, "Mark")) mark->SetActive(passed || !isNext);
        if (engine::GameObject* ring = UITools::FindDescendant(*node, "Current")) ring->SetActive(isNext);
        if (engine::GameObject* disc = UITools::FindDescendant(*node, "Disc"))
            if (auto* img = disc->GetComponent<engine::Image>())
                img->color = passed ? engine::Color::RGBA8(0xF2, 0xB6, 0x40) : isNext ? engine::Color::RGBA8(0xF5, 0x92, 0x2F)
                                                                                    : engine::Color::RGBA8(0x9A, 0xA3, 0xAD);
    }
}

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
            rt->anchorMin = rt->anchorMax = {0, 0.5f};
            rt->anchoredPosition = {ChestX(k, n, w), 0};
        }
    }
}

void StageWindow::StartStage() {
    if (!isBtnGoClickAble) return;
    const IslandStageView game = IslandStageView::Current();
    if (!game) return;
    if (PlayerDataCtl::Instance().IsCampaignComplete()) {
        if (WindowBase* w = WindowBase::Instance.get()) w->ShowTips(std::string("所有关卡都已通过"));
        return;
    }
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    // One stage per press: a second tap while the stage comes up starts nothing.
    isBtnGoClickAble = false;
    EventCenter::Instance().EventTrigger(EventKey::StartStage);
    if (!game.StartNextStage()) isBtnGoClickAble = true;
}

void StageWindow::OnReturnToMap() {
    isBtnGoClickAble = true;
    UpdateUI();
}

void StageWindow::OnGetNewBlock(int stageID) {
    const int chapter = StageMgr::Instance().GetChapterIDByStageID(stageID);
    if (chapter >= 0) currentChapterID = chapter;
    isBtnGoClickAble = true;
    AudioMgr::Instance().PlaySE(SE::Complete);
    // The stage finished its chapter when the next stage is the first of a later chapter.
    const int next = PlayerDataCtl::Instance().GetNextStageID();
    const int nextChapter = StageMgr::Instance().GetChapterIDByStageID(next);
    const bool finishedChapter = nextChapter > chapter && StageMgr::Instance().GetChapterFirstStageID(nextChapter) == next;
    if (finishedChapter) engine::Log::Info(std::to_string(chapter) + "章节：" + std::to_string(next));
    UpdateUI();
    InitChapterBox();
    HandOutStageChest(stageID, finishedChapter);
}

void StageWindow::HandOutStageChest(int stageID, bool finishedChapter) {
    auto moveOn = [this, finishedChapter] {
        if (finishedChapter) {
            currentChapterID = PlayerDataCtl::Instance().GetCurrentPassMaxChapter();
            UpdateUI();
        }
        InitChapterBox();
    };
    const LevelplanItem* item = StageMgr::Instance().GetLevelplanItem(stageID);
    const int treasure = item ? item->LevelTreasure : -1;
    WindowBase* w = WindowBase::Instance.get();
    if (treasure == -1 || !w) {
        moveOn();
        return;
    }
    const int chapter = currentChapterID;
    if (!w->OpenTreasureBox(treasure, engine::Action::Bind(this, "chest", [chapter, moveOn] {
            PlayerDataCtl::Instance().GetChapterBox(chapter);
            moveOn();
        })))
        moveOn();
}
