/*
 * Loads the chapters, then gathers the pictures named by each chapter but the last into two flat
 * lists, one for normal and one for range pictures. The indexes are built once these lists are
 * complete, so lookups by picture ID span the loaded chapters.
 */
#include "config/stage/ChapterDataTools.h"

#include <algorithm>

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

namespace {
void AppendPictures(std::vector<StagePicture>& into, const std::string& base, const Chapter& chapter) {
    // Without this check the bare folder path would be loaded as a file.
    if (chapter.BlockData.empty()) {
        engine::Log::Error(std::string(Constances::ChapterData_JsonPath) + ": 章节 " + std::to_string(chapter.id) +
                           " 没有 BlockData, 不读取关卡图");
        return;
    }
    auto pictures = TableLoader::LoadList<StagePicture>(base + chapter.BlockData);
    into.insert(into.end(), std::make_move_iterator(pictures.begin()), std::make_move_iterator(pictures.end()));
}
}  // namespace

void ChapterDataTools::Init() {
    chapters_ = TableLoader::LoadList<Chapter>(Constances::ChapterData_JsonPath);
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list. Three
    // chapters load pictures for indexes 0 and 1.
    for (size_t i = 0; i + 1 < chapters_.size(); ++i) {
        AppendPictures(stagePictures_, Constances::ChapterJsonBase, chapters_[i]);
        AppendPictures(stageRangePicutures_, Constances::RangeChapterJsonBase, chapters_[i]);
    }
    index_.Build(chapters_, [](const Chapter& c) { return c.id; });
    pictureIndex_.Build(stagePictures_, [](const StagePicture& p) { return p.ID; });
    rangeIndex_.Build(stageRangePicutures_, [](const StagePicture& p) { return p.ID; });
}

int ChapterDataTools::GetMinChapterID() const {
    int id = INT_MAX;
    for (const auto& c : chapters_) id = std::min(id, c.id);
    return id;
}

int ChapterDataTools::GetMaxChapterID() const {
    int id = INT_MIN;
    for (const auto& c : chapters_) id = std::max(id, c.id);
    return id;
}
