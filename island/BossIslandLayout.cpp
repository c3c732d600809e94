/*
 * Computes the boss island's grids from the front of the player's island and places units row by
 * row. Build works on its arguments alone, while PlaceBoss and PlaceMonster carry the current row
 * in BossRowState, so the order of their calls decides the positions.
 */
#include "island/BossIslandLayout.h"

#include <algorithm>

#include "island/IslandGrid.h"

using engine::Vec3;

BossIslandShape BossIslandLayout::Build(const IntGrid& target, int size) {
    BossIslandShape s;
    s.maxi = size == 1 ? 8 : 11;
    s.lineOffset = size == 1 ? 0.0f : -6.0f;
    s.fightData.assign(static_cast<size_t>(s.maxi), std::vector<int>(static_cast<size_t>(s.maxj), 1));
    s.finalData = s.fightData;
    s.nextLineData.assign(static_cast<size_t>(s.maxj), 0);

    // The target's front: first row f with a cell, leftmost cL and rightmost cR column of all cells.
    int f = -1, cL = s.maxj, cR = -1;
    // The first cell listed gives the front row, which relies on Cells going through the target
    // row by row.
    for (const GridPos& c : IslandGrid::Cells(target)) {
        if (f < 0) f = c.i;
        cL = std::min(cL, c.j);
        cR = std::max(cR, c.j);
    }
    if (f < 0) return s;  // an empty target: all solid
    s.jt = cL;
    const int width = cR - cL + 1;
    std::vector<int> filledAbove(static_cast<size_t>(width), 0);
    for (int b = 0; b < innerSize; ++b) {
        const int row = s.maxi - innerSize + b;
        for (int k = 0; k < width; ++k) {
            // Reads past the target's frame count as water.
            const bool cell = IslandGrid::ValueAt(target, f + b, cL + k) == 1;
            // Once a column has met a cell, it counts as filled for the rest of the band. A target
            // column of 1, 0, 1 gives fightData 0, 0, 0 and finalData 1, 0, 1: the hole is notch
            // at first and water in the end.
            const bool filled = cell || (b > 0 && filledAbove[static_cast<size_t>(k)] == 1);
            const bool keep = !(!cell && filled);
            filledAbove[static_cast<size_t>(k)] = filled ? 1 : 0;
            const int col = cL + k;
            if (col < 0 || col >= s.maxj) continue;
            if (filled) s.fightData[static_cast<size_t>(row)][static_cast<size_t>(col)] = 0;
            if (!keep) s.finalData[static_cast<size_t>(row)][static_cast<size_t>(col)] = 0;
        }
    }
    // Looks at the target row just past the band, where ground means the last row needs no bottom
    // wall.
    for (int c = cL; c <= cR && c < s.maxj; ++c)
        if (IslandGrid::ValueAt(target, f + innerSize, c) == 1) s.nextLineData[static_cast<size_t>(c)] = 1;
    return s;
}

// Columns run against x: with maxj 10, column 0 is at x 10 and column 9 at -8. The last row is at
// z 6 for any maxi.
Vec3 BossIslandLayout::PiecePosition(int i, int j, int maxi, int maxj) {
    return {2.0f * static_cast<float>(maxj / 2) - 2.0f * static_cast<float>(j), 0, 2.0f * static_cast<float>(i - maxi) + 8.0f};
}

Vec3 BossIslandLayout::PlaceBoss(BossRowState& s, float w, int& placed) {
    float x = 0;
    // An odd count puts one boss in the middle. With w 2 and the left side first, three bosses
    // stand at 0, -2 and 2, while two stand at -1 and 1 through the shift below.
    const bool centre = s.bossCahechNum % 2 == 1 && s.isCenter;
    if (centre) {
        s.isCenter = false;
    } else {
        if (s.isleft) {
            s.currentLeft -= w;
            x = s.currentLeft;
        } else {
            s.currentRight += w;
            x = s.currentRight;
        }
        if (s.bossCahechNum % 2 == 0) x += s.isleft ? 1.0f : -1.0f;
    }
    // Taken before the row is closed, so the unit that fills a row still stands in it.
    const Vec3 pos{x, 0, s.lineNum};
    // The centre is no side: the sides alternate from the one that was next.
    if (!centre) s.isleft = !s.isleft;
    ++placed;
    if (s.currentLeft <= s.leftBorder && s.currentRight >= s.rightBorder) {
        s.currentLeft = s.currentRight = 0;
        s.lineNum += w;
        s.isCenter = true;
        s.bossCahechNum -= placed;
    }
    return pos;
}

Vec3 BossIslandLayout::PlaceMonster(BossRowState& s, MonsterEntryState& e, float w, int c, int num) {
    const float h = w / 2;
    float x = 0;
    // The middle is free only if nothing stands on either side, since monsters may continue a row
    // that bosses began.
    const bool centre = e.n % 2 == 1 && s.isCenter && s.currentLeft == 0 && s.currentRight == 0;
    if (centre) {
        s.isCenter = false;
    } else {
        if (s.isleft) {
            s.currentLeft -= w;
            x = s.currentLeft;
        } else {
            s.currentRight += w;
            x = s.currentRight;
        }
        if (e.n % 2 == 0) x += s.isleft ? h : -h;
    }
    const Vec3 pos{x, 0, s.lineNum};
    if (!centre) s.isleft = !s.isleft;
    ++e.placed;
    if (s.currentLeft <= s.leftBorder && s.currentRight >= s.rightBorder) {
        // The bosses' count is added just once per entry, at the first full row.
        if (!e.adjusted) {
            e.n += s.bossCahechNum;
            e.adjusted = true;
        }
        s.currentLeft = s.currentRight = 0;
        s.lineNum += std::max(w, s.minLineWidth);
        s.isCenter = true;
        e.n -= e.placed;
        s.bossCahechNum = e.n;
    }
    if (s.currentLeft == 0 || s.currentRight == 0) return pos;
    if (c == num - 1) {
        // The entry's last monster leaves half a width free on both sides for the next entry. With
        // w 2 and sides at -4 and 4, borders of -5 and 5 start a new row, while -8 and 8 widen the
        // sides to -5 and 5.
        if (s.currentLeft - h <= s.leftBorder || s.currentRight + h >= s.rightBorder) {
            s.currentLeft = s.currentRight = 0;
            s.lineNum += std::max(h, s.minLineWidth);
            s.isCenter = true;
            e.n -= e.placed;
            s.bossCahechNum = e.n;
        } else {
            s.currentLeft -= h;
            s.currentRight += h;
        }
    }
    return pos;
}
