#pragma once
// A puzzle block shape ("Json/basedata"). Shape 999 is the tool block.
#include <string>
#include <vector>

#include "config/core/GridTools.h"

struct BaseBlockDataItem {
    static constexpr int ToolBlockID = 999;

    int id = 0;
    IntGrid BlockDataList;
    std::string PicID;                  // "pic,pic": catalog ids of the picture variants
    std::vector<int> picIDs;            // built at loading, one slot per PicID piece (0 = empty piece)
    std::vector<std::string> picPaths;  // built at loading ("" = none)
    int Rotate = 0;                     // the shape this one becomes when rotated
    int group = 0;
    int effID = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("BlockDataList", BlockDataList); v("PicID", PicID); v("Rotate", Rotate);
        v("group", group); v("effID", effID);
    }
};
