/*
 * Keeps the player's profile record in memory, answers progress questions from it and writes it
 * back after each change. Passed stages and chapters are maps from id to true, so the next stage,
 * the next chapter and the progress bar are worked out on demand by joining those maps with the
 * level plan and the chapter table. The progress bar builds on the next stage, which builds on the
 * highest passed one. Methods that change the record edit it first and then save it whole.
 */
#include "player/PlayerDataCtl.h"

#include <climits>
#include <limits>

#include "config/shop/UserLevelTools.h"
#include "config/stage/ChapterDataTools.h"
#include "engine/core/Log.h"
#include "player/PlayerClock.h"
#include "player/PlayerDataTools.h"
#include "framework/events/EventCenter.h"
#include "config/stage/StageMgr.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void PlayerDataCtl::Init() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<PlayerData>(PlayerDataName);
    if (loaded) {
        playerData = std::move(*loaded);
        return;
    }
    // First run for this record (a broken file has been set aside by the store, not lost).
    playerData = PlayerData{};
    playerData.isShowPhone = true;
    playerData.showTime = PlayerClock::Now();
    // Written at once so that the next start finds a record and does not take the first-run path
    // again.
    Save();
}

void PlayerDataCtl::Save() { PlayerDataTools::Instance().SavePlayerData(playerData, PlayerDataName); }

void PlayerDataCtl::PassStage(int stageID) {
    auto& stages = StageMgr::Instance();
    if (!stages.GetLevelplanItem(stageID)) {
        // It would count as the highest stage passed, and mark chapter -1 passed.
        engine::Log::Error("通关的关卡不存在: " + std::to_string(stageID));
        return;
    }
    if (stages.IsPassChapter(stageID)) playerData.chapterData[stages.GetChapterIDByStageID(stageID)] = true;
    playerData.stageData[stageID] = true;
    Save();
    // Raised last, so a listener that asks for the next stage already gets an answer that counts
    // this one.
    EventCenter::Instance().EventTrigger(EventKey::PassNewStage, stageID);
}

// The map is sorted by id, so the first true entry from the back is the highest. Gaps do not
// matter: with 1, 2 and 5 passed the answer is 5.
int PlayerDataCtl::GetCurrentStage() const {
    for (auto it = playerData.stageData.rbegin(); it != playerData.stageData.rend(); ++it)
        if (it->second) return it->first;
    return -1;
}

int PlayerDataCtl::GetNextStageID() const {
    auto& stages = StageMgr::Instance();
    const int current = GetCurrentStage();
    if (current == -1) return stages.GetTopStageID();  // -1 = CampaignComplete without a level plan
    // If stage 4 is the highest passed and its chapter is still open, the answer is 5, provided
    // the plan has it. The INT_MAX test keeps current + 1 from overflowing.
    const int chapter = stages.GetChapterIDByStageID(current);
    if (!IsPassChapter(chapter) && current < INT_MAX && stages.GetLevelplanItem(current + 1)) return current + 1;
    // The chapter is done (or the plan has no stage after this one): the next chapter's first.
    const int next = stages.GetChapterFirstStageID(chapter + 1);
    // INT_MAX from the lookup means there is no further chapter to enter.
    return next == INT_MAX ? CampaignComplete : next;
}

float PlayerDataCtl::GetChapterStageProgres() const {
    const int next = GetNextStageID();
    // Once the campaign is complete the bar shows the last chapter, full.
    const int stage = next == CampaignComplete ? GetCurrentStage() : next;
    const auto items = StageMgr::Instance().GetLevelplanItemsByChapter(StageMgr::Instance().GetChapterIDByStageID(stage));
    // Also guards the division below. With 3 of 10 stages passed the result is 0.3.
    if (items.empty()) return 0;
    int passed = 0;
    for (const auto* item : items) passed += IsPassStage(item->id);
    return float(passed) / float(items.size());
}

std::vector<int> PlayerDataCtl::GetChapterPassedStage(int chapterID) const {
    std::vector<int> ids;
    for (const auto* item : StageMgr::Instance().GetLevelplanItemsByChapter(chapterID))
        if (IsPassStage(item->id)) ids.push_back(item->id);
    return ids;
}

std::vector<const LevelplanItem*> PlayerDataCtl::GetNowAllPassStageID(int chapterID) const {
    std::vector<const LevelplanItem*> items;
    for (const auto* item : StageMgr::Instance().GetLevelplanItemsByChapter(chapterID))
        if (IsPassStage(item->id)) items.push_back(item);
    return items;
}

int PlayerDataCtl::GetPassStageNumInChapter(int chapterID) const { return int(GetChapterPassedStage(chapterID).size()); }

// Gives the chapter the player is now in, not the last one finished. With chapters 1 to 5, nothing
// passed gives 1, chapter 2 passed gives 3, and chapter 5 passed stays at 5.
int PlayerDataCtl::GetCurrentPassMaxChapter() const {
    auto& chapters = ChapterDataTools::Instance();
    int highest = -1;
    for (const auto& [id, passed] : playerData.chapterData)
        if (passed) highest = std::max(highest, id);
    if (highest < 0) return chapters.GetMinChapterID();
    return highest < chapters.GetMaxChapterID() ? highest + 1 : chapters.GetMaxChapterID();
}

int PlayerDataCtl::GetNextChapter() const {
    const int current = GetCurrentPassMaxChapter();
    return current < INT_MAX && ChapterDataTools::Instance().GetChapterInfoByID(current + 1) ? current + 1 : current;
}

void PlayerDataCtl::PassGuide(int guideID) {
    playerData.passGuides[guideID] = true;
    Save();
}

void PlayerDataCtl::ChangePlayerXP(int64_t changeValue) {
    int64_t sum;
    // A sum can overflow only when both operands have the same sign, so the sign of the change
    // tells which end was crossed.
    if (__builtin_add_overflow(playerData.totalXP, changeValue, &sum))
        sum = changeValue > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    playerData.totalXP = sum;
    Save();
}

// The level is derived from the total on each call and is not stored, so the two cannot drift
// apart.
int PlayerDataCtl::GetPlayerLevel() const { return UserLevelTools::Instance().GetCurrentLevel(playerData.totalXP); }

int64_t PlayerDataCtl::GetPlayerCurrentLevelXP() const {
    return UserLevelTools::Instance().GetPlayerCurrentLevelXP(playerData.totalXP);
}

float PlayerDataCtl::GetPlayerLevelUpProgress() const {
    return UserLevelTools::Instance().GetPlayerLevelUpProgress(playerData.totalXP);
}

void PlayerDataCtl::ChangeFirstHaveHeroLose() {
    playerData.isFirstHaveHeroLose = true;
    Save();
}

// Records only that the chest was taken and hands out nothing. A repeated call leaves the flag as
// it was.
void PlayerDataCtl::GetChapterBox(int chapterID) {
    playerData.getChapterBox[chapterID] = true;
    Save();
}

void PlayerDataCtl::GerPerfectReward(int stageID) {
    playerData.perfectRewardData[stageID] = true;
    Save();
}

bool PlayerDataCtl::IsShowPhoneWindow() {
    if (playerData.isShowPhone) return true;
    const engine::DateTime now = PlayerClock::Now();
    if (playerData.showTime.day() == now.day()) return false;
    playerData.showTime = now;
    // The flag stays set, and later calls return early, until SetShowPhoneData clears it.
    playerData.isShowPhone = true;
    Save();
    return true;
}

void PlayerDataCtl::SetShowPhoneData(bool isShow) {
    playerData.isShowPhone = isShow;
    // Stamped together with the flag: after a false, the window stays closed for the rest of the
    // day.
    playerData.showTime = PlayerClock::Now();
    Save();
}
