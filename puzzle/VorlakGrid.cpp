#include "puzzle/VorlakGrid.h"

#include <algorithm>

namespace vorlak {

int CountCells(const IntGrid& grid) {
    int n = 0;
    for (const auto& row : grid)
        for (int v : row) n += v == 1 ? 1 : 0;
    return n;
}

int ColumnCount(const IntGrid& grid) {
    size_t w = 0;
    for (const auto& row : grid) w = std::max(w, row.size());
    return static_cast<int>(w);
}

}  // namespace vorlak
