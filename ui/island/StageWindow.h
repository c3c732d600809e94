#pragma once
// The stage map page: one chapter at a time with a node per stage (passed, next, locked), the
// chapter's name and progress, the stage chests along the bar, arrows between the chapters the
// player has reached, and "GO" for the next stage. Back from a won stage it hands out that
// stage's chest and moves on when the chapter is done.
#include <vector>

#include "framework/ui/UIBase.h"

class StageWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<StageWindow> Instance;
    static constexpr const char* kStageNode = "prefab/UI/MainUI/Stage/StageNode";
    static constexpr const char* kBoxButton = "prefab/UI/MainUI/Stage/btn_Box";

    int currentChapterID = 0;
    bool isBtnGoClickAble = true;

    void UpdateUI();
    void PreChapter();
    void NextChapter();
    void StartStage();
    void InitChapterBox();
    // The chapter's stages shown as nodes.
    void BuildChapterMap();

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
    std::vector<int> ReachedChapters() const;
    bool started_ = false;
};
