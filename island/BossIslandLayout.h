#pragma once
// The boss island's shape and unit rows as plain functions: where the notch of the target's front
// lies (solid ground, breakable pieces, water after the rush), where each piece sits and where
// each boss and monster stands.
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"

struct BossIslandShape {
    int maxi = 8, maxj = 10;
    float lineOffset = 0;
    IntGrid fightData;  // 1 solid ground, 0 notch (a breakable piece)
    IntGrid finalData;  // ground after the rush; 0 = water left in the notch
    std::vector<int> nextLineData;  // 1 where the target goes on right after the notch band
    int jt = 0;  // leftmost column of the target
};

// The running state of the unit rows; it carries over from one stage to the next on purpose
// (which side the next unit takes).
struct BossRowState {
    float leftBorder = -8, rightBorder = 8;
    float currentLeft = 0, currentRight = 0;
    float lineNum = 0;
    bool isleft = false;
    bool isCenter = true;
    int bossCahechNum = 0;
    float minLineWidth = 1.5f;
};

class BossIslandLayout {
public:
    static constexpr int innerSize = 3;
    // `size` 1 is the small island (8 rows); anything else the big one (11 rows).
    static BossIslandShape Build(const IntGrid& target, int size);
    // Local position of the piece at (i, j).
    static engine::Vec3 PiecePosition(int i, int j, int maxi, int maxj);

    // Places one boss of width w; returns its local x and z (z without the stage's lineOffset).
    static engine::Vec3 PlaceBoss(BossRowState& s, float w, int& placed);
    struct MonsterEntryState {
        int placed = 0;
        bool adjusted = false;
        int n = 0;
    };
    // Places copy c (of num) of a monster entry of width w.
    static engine::Vec3 PlaceMonster(BossRowState& s, MonsterEntryState& e, float w, int c, int num);
};
