// bench-modules: config
// Loading every shipped rule table (read, parse, bind to records, build the derived fields and
// indexes) against merely reading and parsing the same files with nlohmann-json.
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/army/ArmyDatas.h"
#include "config/army/BlockDatas.h"
#include "config/army/MonsterDatas.h"
#include "config/core/TableLoader.h"
#include "config/hero/HeroDataTools.h"
#include "config/hero/HeroLevelCostTools.h"
#include "config/hero/HeroSkillDataTools.h"
#include "config/hero/HeroStarTools.h"
#include "config/items/GameItemTools.h"
#include "config/items/ItemDatas.h"
#include "config/puzzle/BaseBlockDataTools.h"
#include "config/puzzle/CarDataTools.h"
#include "config/puzzle/EatDialogTools.h"
#include "config/puzzle/VorlakBagTools.h"
#include "config/puzzle/VorlakEnemyTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/shop/ShopTools.h"
#include "config/shop/TreasureTools.h"
#include "config/shop/UserLevelTools.h"
#include "config/stage/BalanceDatas.h"
#include "config/stage/ChapterDataTools.h"
#include "config/stage/LevelplanItem.h"
#include "config/stage/StageBossIslandDataTools.h"
#include "config/stage/StageDataTools.h"
#include "config/stage/StageMapDataTools.h"
#include "config/validate/ContentValidator.h"
#include "engine/core/Resources.h"
#include "framework/resources/ResourceLoadTools.h"

namespace {

// Times three nested amounts of work over the shipped JSON tables: the full load into records,
// reading plus parsing, and parsing alone. The gap between the first two shows what binding and
// indexing add, and the gap between the last two shows what reading adds. Each benchmark points
// the resource root at the assets folder before it reads anything, and reports throughput against
// the same byte total from TablePaths and TotalBytes, so the rates compare directly.
const std::filesystem::path kAssets = std::filesystem::path(QF_SOURCE_DIR) / "assets";

// Resource paths of every file the tables read (the two shared files are read twice, as the game does).
std::vector<std::string> TablePaths() {
    std::vector<std::string> paths;
    // The paths are made relative to the assets root and lose their extension, because the
    // resource reader takes them in that form: assets/Json/levelplan.json becomes
    // "Json/levelplan".
    for (const auto& e : std::filesystem::recursive_directory_iterator(kAssets / "Json"))
        if (e.path().extension() == ".json")
            paths.push_back(std::filesystem::relative(e.path(), kAssets).replace_extension().generic_string());
    // A second entry beside the one the directory walk finds, so both the parse loops and
    // TotalBytes count the file twice.
    paths.push_back("Json/monsterdata");
    paths.push_back("Json/mapdata");
    return paths;
}

// Puts back the ".json" that TablePaths removed and sums the sizes on disk, repeated entries
// included. file_size throws if a listed file is missing.
int64_t TotalBytes(const std::vector<std::string>& paths) {
    int64_t bytes = 0;
    for (const auto& p : paths) bytes += static_cast<int64_t>(std::filesystem::file_size(kAssets / (p + ".json")));
    return bytes;
}

void LoadEveryTable() {
    ContentValidator::LoadTables();
    // The level plan is loaded by a call of its own after LoadTables; DoNotOptimize keeps its
    // otherwise unread result from being discarded.
    auto plan = TableLoader::LoadList<LevelplanItem>("Json/levelplan");
    benchmark::DoNotOptimize(plan.data());
}

void BM_LoadEveryShippedTable(benchmark::State& state) {
    engine::Resources::Get().SetRoot(kAssets);
    for (auto _ : state) LoadEveryTable();
    // The library expects the total for the whole run, hence the product. The directory walk
    // happens here, after the loop, and stays out of the timing.
    state.SetBytesProcessed(state.iterations() * TotalBytes(TablePaths()));
}
BENCHMARK(BM_LoadEveryShippedTable)->Unit(benchmark::kMillisecond);

void BM_ReadAndParseTheSameFiles(benchmark::State& state) {
    engine::Resources::Get().SetRoot(kAssets);
    const auto paths = TablePaths();
    for (auto _ : state) {
        for (const auto& p : paths) {
            auto j = nlohmann::json::parse(net::quillfen::ResourceLoadTools::Instance().ReadResourceFile(p));
            // Using the element count keeps the parse from being optimised away. The document is
            // destroyed on each pass, so freeing it is timed too.
            benchmark::DoNotOptimize(j.size());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(paths));
}
BENCHMARK(BM_ReadAndParseTheSameFiles)->Unit(benchmark::kMillisecond);

void BM_ParseTheSameTextsOnly(benchmark::State& state) {
    engine::Resources::Get().SetRoot(kAssets);
    const auto paths = TablePaths();
    std::vector<std::string> texts;
    // All texts are read into memory before the timed loop, which leaves only parsing to measure.
    for (const auto& p : paths) texts.push_back(net::quillfen::ResourceLoadTools::Instance().ReadResourceFile(p));
    for (auto _ : state) {
        for (const auto& t : texts) {
            auto j = nlohmann::json::parse(t);
            benchmark::DoNotOptimize(j.size());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(paths));
}
BENCHMARK(BM_ParseTheSameTextsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
