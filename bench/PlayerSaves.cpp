// One write-through of each save file as the game does it after a change: the record to JSON,
// a synced temp file, the previous version kept as ".bak", the rename and the folder sync.
// Each repetition is one write; the median and the worst of them are reported.
// bench-modules: player
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "player/KnapsackItem.h"
#include "player/PlayerAdsNumData.h"
#include "player/PlayerData.h"
#include "player/PlayerDataTools.h"
#include "player/PlayerHeroData.h"
#include "player/PlayerShopData.h"

namespace {

namespace fs = std::filesystem;

// A profile well into the game: three chapters of ten stages passed, every guide done.
PlayerData Profile() {
    PlayerData p;
    for (int c = 0; c < 3; ++c) {
        p.chapterData[c] = true;
        p.getChapterBox[c] = true;
        for (int s = 1; s <= 10; ++s) {
            p.stageData[c * 100 + s] = true;
            p.perfectRewardData[c * 100 + s] = true;
        }
    }
    for (int g = 1; g <= 20; ++g) p.passGuides[g] = true;
    p.totalXP = 123'456'789'012;
    p.isShowPhone = true;
    p.showTime = engine::DateTime::FromCivil(2026, 12, 22, 23, 0, 0, 0, 480);
    return p;
}

PlayerHeroData Roster() {
    PlayerHeroData h;
    for (int i = 0; i < 30; ++i) {
        h.playerHeroItems.push_back({8010 + 10 * i, 40, 4, 3, engine::DateTime::FromCivil(2026, 12, 22, 12, 0, 0, 0, 480)});
        h.haveExclusives[7010 + 10 * i] = true;
    }
    h.battleHeroIDs = {8010, 8020, 8030, 8040, 8050};
    return h;
}

std::vector<KnapsackItem> Knapsack() {
    std::vector<KnapsackItem> items;
    for (int i = 0; i < 120; ++i) items.push_back({60001 + i, "英雄碎片", 1'000'000'000'000 + i, "集齐后可以召唤英雄或提升星级"});
    return items;
}

PlayerShopData Shop() {
    PlayerShopData s;
    s.NextFreeDiamondBoxTime = engine::DateTime::FromCivil(2026, 12, 24, 9, 0, 0, 0, 480);
    s.PlayerLogOffTime = engine::DateTime::FromCivil(2026, 12, 22, 23, 0, 0, 0, 480);
    return s;
}

PlayerAdsNumData Ads() {
    PlayerAdsNumData a{engine::DateTime::FromCivil(2026, 12, 22, 23, 0, 0, 0, 480), {}};
    for (const char* name : {"box", "diamond", "hero", "breakthrough", "refresh"}) a.data[name] = 10;
    return a;
}

class SaveFolder {
public:
    SaveFolder() {
        path_ = fs::temp_directory_path() / ("qf-bench-saves-" + std::to_string(::getpid()));
        PlayerDataTools::Instance().SetDataFolder(path_);
    }
    ~SaveFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

private:
    fs::path path_;
};

SaveFolder& Folder() {
    static SaveFolder folder;
    return folder;
}

template <class T>
void WriteThrough(benchmark::State& state, const char* name, T record) {
    Folder();
    auto& store = PlayerDataTools::Instance();
    store.SavePlayerData(record, name);  // the first write of a file also creates the folder
    for (auto _ : state) {
        if (!store.SavePlayerData(record, name)) state.SkipWithError("write failed");
    }
    state.SetLabel(std::to_string(engine::json::ToText(record).size()) + " bytes");
}

double Worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Configure(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)->ComputeStatistics("worst", Worst)
        ->Unit(benchmark::kMicrosecond)->UseRealTime();
}

}  // namespace

BENCHMARK_CAPTURE(WriteThrough, PlayerData, "PlayerData", Profile())->Apply(Configure);
BENCHMARK_CAPTURE(WriteThrough, PlayerHeroData, "PlayerHeroData", Roster())->Apply(Configure);
BENCHMARK_CAPTURE(WriteThrough, Knapsack, "Knapsack", Knapsack())->Apply(Configure);
BENCHMARK_CAPTURE(WriteThrough, PlayerShopData, "PlayerShopData", Shop())->Apply(Configure);
BENCHMARK_CAPTURE(WriteThrough, PlayerAdsData, "PlayerAdsData", Ads())->Apply(Configure);
