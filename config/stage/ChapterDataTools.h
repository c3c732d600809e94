#pragma once
// The chapters ("Json/chapterdata") and the stage pictures of the stage-select screen, read from
// "Json/chapter/<BlockData>" and "Json/chapter/region/<BlockData>" for every chapter but the last
// one in the file (the last chapter is the "to be continued" placeholder).
#include <climits>
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/stage/Chapter.h"
#include "framework/core/SingletonBase.h"

class ChapterDataTools : public net::quillfen::SingletonBase<ChapterDataTools> {
public:
    const Chapter* GetChapterInfoByID(int id) const { return index_.Find(chapters_, id); }
    const std::vector<Chapter>& GetAllChapterInfo() const { return chapters_; }
    int GetMinChapterID() const;  // INT_MAX without chapters
    int GetMaxChapterID() const;  // INT_MIN without chapters
    // The first picture whose ID is the stage's picture id (LevelplanItem::patch); the stage
    // manager maps a stage id to it.
    const StagePicture* GetStagePicture(int patchID) const { return pictureIndex_.Find(stagePictures_, patchID); }
    const StagePicture* GetRangeStagePicture(int patchID) const {
        return rangeIndex_.Find(stageRangePicutures_, patchID);
    }
    const std::vector<StagePicture>& stagePictures() const { return stagePictures_; }
    const std::vector<StagePicture>& stageRangePicutures() const { return stageRangePicutures_; }

private:
    friend class net::quillfen::SingletonBase<ChapterDataTools>;
    ChapterDataTools() = default;
    void Init() override;

    std::vector<Chapter> chapters_;
    std::vector<StagePicture> stagePictures_;
    std::vector<StagePicture> stageRangePicutures_;
    RecordIndex<int> index_, pictureIndex_, rangeIndex_;
};
