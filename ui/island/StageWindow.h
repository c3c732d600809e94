#pragma once
// The stage map page: one chapter at a time with a node per stage (passed, next, locked), the
// chapter's name and progress, the stage chests along the bar, arrows between the chapters the
// player has reached, and "GO" for the next stage. Behind the nodes each chapter's picture grows
// by the cells of every stage passed. Back from a won stage the new cells fly onto the picture,
// stage 3's key opens the ship, a finished chapter's piece goes onto the ship, and the stage's
// chest is handed out, under a mask that keeps the map still meanwhile.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ui/UIBase.h"

class GetBlockWindow;
class StageBlockShow;

class StageWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<StageWindow> Instance;
    static constexpr const char* kStageNode = "prefab/UI/MainUI/Stage/StageNode";
    static constexpr const char* kBoxButton = "prefab/UI/MainUI/Stage/btn_Box";
    static constexpr const char* kKey = "Textures/UI/key";
    static constexpr const char* kGuideDialog = "prefab/UI/Guide/GuideDialog";
    static constexpr int kKeyStage = 3;  // its win brings the key that opens the ship

    int currentChapterID = 0;
    bool isBtnGoClickAble = true;
    bool IgnoreTog = false;
    std::map<int, engine::Ref<StageBlockShow>> chapterItemData;
    engine::Ref<GetBlockWindow> getBlockWindow;
    float keyFlyTime = 1.0f, shipStartTime = 5.0f, chapterShipDelay = 1.0f, settleDelay = 1.0f;

    void UpdateUI();
    void PreChapter();
    void NextChapter();
    void StartStage();
    void InitChapterBox();
    // The chapter's stages shown as nodes.
    void BuildChapterMap();

    // The ship view on or off (the ship toggle's handler; nothing while IgnoreTog).
    void ShowShip(bool isShow);
    // The chapter-chest hint: a guide bubble that closes by itself.
    void ShowChapterBoxHint();
    StageBlockShow* ChapterPicture(int chapterID) const;
    // The return from a won stage is playing (the mask is up).
    bool returning() const { return returning_; }

    // Where chest k of n sits along a bar `width` wide (from its left end); 0 without stages.
    static float ChestX(int k, int stagesInChapter, float width);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void OnGetNewBlock(int stageID);
    void OnReturnToMap();
    void HandOutStageChest(int stageID, bool finishedChapter);
    void BuildChapterPictures();
    void FlyNewBlock(int stageID, bool finishedChapter);
    void BlockLanded(int stageID, bool finishedChapter);
    void AfterLanding(int stageID, bool finishedChapter);
    void FlyKey(std::function<void()> arrived);
    void SetShipToggle(bool on);
    void EndReturn(int stageID, bool finishedChapter);
    std::vector<int> ReachedChapters() const;
    bool started_ = false;
    bool returning_ = false;
};
