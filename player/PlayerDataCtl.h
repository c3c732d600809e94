#pragma once
// Owns the player profile: passed stages and chapters, guides, chapter chests, perfect rewards,
// experience and the phone-window flag. Loaded at first use; every change is saved before the
// operation returns, so nothing needs saving at pause or quit.
#include <cstdint>
#include <string>
#include <vector>

#include "config/stage/LevelplanItem.h"
#include "framework/core/SingletonBase.h"
#include "player/PlayerData.h"

class PlayerDataCtl : public net::quillfen::SingletonBase<PlayerDataCtl> {
public:
    const std::string PlayerDataName = "PlayerData";
    // GetNextStageID after the last stage of the campaign (or without any level plan): there is
    // nothing further to start, and the start buttons say so instead.
    static constexpr int CampaignComplete = -1;

    bool IsPassStage(int stageID) const { return IsTrue(playerData.stageData, stageID); }
    bool IsPassChapter(int chapterID) const { return IsTrue(playerData.chapterData, chapterID); }
    // Marks the stage (and a chapter it completes) passed, saves, then publishes "PassNewStage".
    // A stage the level plan does not know is refused with a log line.
    void PassStage(int stageID);
    int GetCurrentStage() const;  // the highest passed stage id, or -1
    int GetNextStageID() const;   // CampaignComplete when every stage is behind the player
    bool IsCampaignComplete() const { return GetNextStageID() == CampaignComplete; }
    float GetChapterStageProgres() const;
    std::vector<int> GetChapterPassedStage(int chapterID) const;
    // The chapter's level-plan records the player has passed, in file order.
    std::vector<const LevelplanItem*> GetNowAllPassStageID(int chapterID) const;
    int GetPassStageNumInChapter(int chapterID) const;
    int GetCurrentPassMaxChapter() const;
    int GetNextChapter() const;

    void PassGuide(int guideID);
    bool IsPassGuide(int guideID) const { return IsTrue(playerData.passGuides, guideID); }

    int64_t GetPlayerTotalXP() const { return playerData.totalXP; }
    // Saturates at the ends of the 64-bit range instead of wrapping round.
    void ChangePlayerXP(int64_t changeValue);
    int GetPlayerLevel() const;
    int64_t GetPlayerCurrentLevelXP() const;
    float GetPlayerLevelUpProgress() const;

    bool IsFirstHaveHeroLose() const { return playerData.isFirstHaveHeroLose; }
    void ChangeFirstHaveHeroLose();

    bool IsGetChapterBox(int chapterID) const { return IsTrue(playerData.getChapterBox, chapterID); }
    void GetChapterBox(int chapterID);
    bool IsGerPerfectReward(int stageID) const { return IsTrue(playerData.perfectRewardData, stageID); }
    void GerPerfectReward(int stageID);

    // Due when the flag is set or on a day with another day of the month than `showTime`; the
    // latter sets the flag again (and saves). Call it on a player's action, not every frame.
    bool IsShowPhoneWindow();
    void SetShowPhoneData(bool isShow);

    const PlayerData& data() const { return playerData; }

private:
    friend class net::quillfen::SingletonBase<PlayerDataCtl>;
    PlayerDataCtl() = default;
    void Init() override;
    void Save();
    static bool IsTrue(const std::map<int, bool>& map, int id) {
        auto it = map.find(id);
        return it != map.end() && it->second;
    }

    PlayerData playerData;
};
