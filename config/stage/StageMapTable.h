/*
 * Loads stage maps for any record type with the fields of a map and finds them by their text id. A
 * derived loader calls Load from its Init; until then the list and the index are empty.
 */
#pragma once
// What the two loaders of "Json/mapdata" share: read the maps, bring the grids to the stage frame,
// split blockValue.
#include <string>
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/core/TableLoader.h"
#include "config/core/ParseTools.h"

template <class Item>
class StageMapTable {
public:
    const Item* GetStageDataByID(const std::string& id) const { return index_.Find(stageDatas_, id); }
    const std::vector<Item>& GetAllStageData() const { return stageDatas_; }
    const std::string stagePath = "Json/mapdata";

protected:
    void Load() {
        stageDatas_ = TableLoader::LoadList<Item>(stagePath);
        for (auto& map : stageDatas_) {
            const int f = GridTools::StageFrame;
            // The single | is deliberate: it runs both calls, whereas || would leave initBlock
            // untouched whenever MapData had already needed a change.
            if (GridTools::Normalize(map.MapData, f, f) | GridTools::Normalize(map.initBlock, f, f))
                engine::Log::Error(stagePath + ": 地图 " + map.id + " 的网格不是 10 x 10, 已按 10 x 10 补齐或裁剪");
            map.blockValueArr = ParseTools::Split(map.blockValue, ',');
        }
        index_.Build(stageDatas_, [](const Item& m) { return m.id; });
    }

private:
    std::vector<Item> stageDatas_;
    RecordIndex<std::string> index_;
};
