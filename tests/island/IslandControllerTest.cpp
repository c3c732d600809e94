// Islands in a world: cells built from the grid, cell changes rebuilding exactly the neighbours
// that hold cells, annexing at an offset, walls, markers, staggered effects, places and looks.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavGrid.h"
#include "engine/render/Renderer.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"
#include "island/IslandItem.h"
#include "island/IslandLoadCounter.h"
#include "island/IslandMateralTools.h"
#include "island/IslandAnimationEvent.h"
#include "island/IslandCompose.h"
#include "island/PreviewIslandController.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/SoldierBelongPlan.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// Builds a grid from text, one string for each row: '#' becomes 1 and every other character 0, so
// G({"##", "#."}) gives {{1, 1}, {1, 0}}. The first index is the row i and the second the column
// j. Rows are not padded here, so strings of unequal length give a ragged grid, which one test
// below relies on.
IntGrid G(std::initializer_list<const char*> rows) {
    IntGrid g;
    for (const char* r : rows) {
        std::vector<int> row;
        for (const char* c = r; *c; ++c) row.push_back(*c == '#' ? 1 : 0);
        g.push_back(row);
    }
    return g;
}

class IslandControllerTest : public ::testing::Test {
protected:
    // The creator and the load counter are singletons that outlive a test. Without this reset, the
    // expected ids and block totals would depend on which tests ran before.
    void SetUp() override {
        IslandCreater::Instance().ClearIslandID();
        IslandLoadCounter::Instance().Reset();
    }
    // Creates an island at the origin, steps the world until it is built and returns its
    // controller by reference. With the default id of -1 the creator picks the number; other
    // values are used as given.
    IslandController& Make(const IntGrid& grid, IslandType type = IslandType::Player, int id = -1) {
        auto data = IslandCreater::Instance().CreateIsland(grid, nullptr, Vec3::Zero(), type, id);
        // The record is stored before the reference is handed out, so the island data stays alive
        // for the whole test and not just for this call.
        records.push_back(data);
        tw.Step(3);  // cells arrive, then their tiles
        return *data->controller;
    }
    // Declared before the records, so it is destroyed after them: island data is released while
    // the world still exists.
    qftest::TestWorld tw;
    std::vector<std::shared_ptr<IslandData>> records;
};

// Automatic numbers count separately from explicit ones: the island made with id 11 does not
// disturb the sequence, so the third island gets 2 and not 12.
TEST_F(IslandControllerTest, CreatingNumbersIslandsAndSharesTheGrid) {
    IslandController& a = Make(G({"##", "#."}));
    IslandController& b = Make(G({"#"}), IslandType::Enemy, 11);
    IslandController& c = Make(G({"#"}));
    EXPECT_EQ(a.ID(), 1);
    EXPECT_EQ(b.ID(), 11);
    EXPECT_EQ(c.ID(), 2);
    EXPECT_EQ(a.gameObject().name(), "island1");
    // Compares pointers, not contents: the record and the controller must hold the same grid
    // object, so a cell change made through one is seen through the other.
    EXPECT_EQ(records[0]->sourceData.get(), a.islandData.get());
    EXPECT_EQ(a.IslandSize(), 3);
    EXPECT_TRUE(IslandLoadCounter::Instance().AllLoaded());
    // The three islands hold 3 + 1 + 1 = 5 cells, and each cell counts as four blocks, matching
    // its four corner renderers, which gives 20.
    EXPECT_EQ(IslandLoadCounter::Instance().TotalBlockNum, 4 * 5);
    // The cell rule: x = 2 (jsize / 2 - j), z = 2 (i - isize / 2).
    EXPECT_EQ(a.GetItem(1, 0)->transform().localPosition(), (Vec3{2, 0, 0}));
    ASSERT_NE(a.soldierContainer.get(), nullptr);
    EXPECT_EQ(a.soldierContainer->name(), "SolderContainer");
}

TEST_F(IslandControllerTest, EachIslandTypeSetsUpItsCells) {
    // One row for each island type, listing which parts a cell must have. The parts are
    // independent: a DragIsland has colliders and a wave but no tiles, while a Target shows just
    // its empty marker. A new island type needs its own row here to be covered.
    const struct {
        IslandType type;
        bool tiles, colliders, wave, emptyShown;
        const char* tag;
    } cases[] = {
        {IslandType::Player, true, true, true, false, "Untagged"},
        {IslandType::Enemy, true, true, true, false, "BlockIsland"},
        {IslandType::Resource, true, true, true, false, "BlockIsland"},
        {IslandType::Target, false, false, false, true, "Untagged"},
        {IslandType::DragIsland, false, true, true, false, "Untagged"},
        {IslandType::TouchIslandEnemy, true, true, false, false, "Untagged"},
        {IslandType::TouchPosIsland, false, false, false, false, "Untagged"},
        {IslandType::MapMaker, true, true, true, false, "Untagged"},
    };
    for (const auto& c : cases) {
        IslandController& island = Make(G({"#"}), c.type);
        tw.Step();
        IslandItem* item = island.GetItem(0, 0);
        // Stops the test before the null item would be dereferenced. The number streamed into the
        // checks is the enum value, so a failure tells which row of the table broke.
        ASSERT_NE(item, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(static_cast<bool>(item->ltRender), c.tiles) << static_cast<int>(c.type);
        EXPECT_EQ(static_cast<bool>(item->Center), c.colliders) << static_cast<int>(c.type);
        EXPECT_EQ(static_cast<bool>(item->WaveTransform), c.wave) << static_cast<int>(c.type);
        // The marker may not exist at all, so it is tested for null before its active state is
        // read; absent and inactive both count as not shown.
        EXPECT_EQ(item->IslandEmpty && item->IslandEmpty->activeSelf(), c.emptyShown) << static_cast<int>(c.type);
        EXPECT_EQ(item->gameObject().tag(), c.tag) << static_cast<int>(c.type);
    }
}

// Tile names in the cell data show which cells were rebuilt. The start grid has cells at (0, 0),
// (0, 2) and (2, 0), none of them adjacent, so filling (0, 1) touches exactly two existing
// neighbours.
TEST_F(IslandControllerTest, ChangingACellRebuildsExactlyTheNeighboursThatHoldCells) {
    IslandController& island = Make(G({"#.#", "...", "#.."}));
    ASSERT_EQ(island.IslandSize(), 3);
    EXPECT_EQ(island.GetItem(0, 0)->data.rt, "rt_0");
    island.ChangeIslandItem(0, 1, 1);
    // The world is stepped after a change before the cells are read, so that the rebuilt objects
    // are in place.
    tw.Step();
    EXPECT_EQ(island.IslandSize(), 4);
    EXPECT_EQ(island.GetItem(0, 0)->data.rt, "rt_1");  // now has a right neighbour
    EXPECT_EQ(island.GetItem(0, 2)->data.lt, "lt_1");
    EXPECT_EQ(island.GetItem(2, 0)->data.rt, "rt_0");  // not a neighbour: untouched
    EXPECT_EQ(island.GetItem(0, 1)->data.lb, "lb_1");

    // Setting a present cell again keeps one object for it.
    island.ChangeIslandItem(0, 1, 1);
    tw.Step();
    EXPECT_EQ(island.IslandSize(), 4);

    // Removing a missing cell still refreshes the neighbours; removing a present one drops it.
    island.ChangeIslandItem(1, 1, 0);
    // This undoes the earlier fill, so the count returns from 4 to 3 and (0, 0) goes back to the
    // tile it had without a right neighbour.
    island.ChangeIslandItem(0, 1, 0);
    tw.Step();
    EXPECT_EQ(island.IslandSize(), 3);
    EXPECT_EQ(island.GetItem(0, 1), nullptr);
    EXPECT_EQ(island.GetItem(0, 0)->data.rt, "rt_0");
    EXPECT_EQ(island.GetIslandData()[0][1], 0);

    // Outside the grid on any side: nothing happens, nothing is written.
    const IntGrid before = island.GetIslandData();
    // Each pair lies one step beyond a different edge of the 3 x 3 grid: above, left, below and
    // right.
    for (auto [i, j] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}}) island.ChangeIslandItem(i, j, 1);
    EXPECT_EQ(island.GetIslandData(), before);
    // Asking about a cell outside the grid answers 0, the same as an empty cell, so neighbour
    // lookups at an edge need no check of their own.
    EXPECT_EQ(island.IsIslandHaveBlock(-1, 0), 0);
    EXPECT_EQ(island.IsIslandHaveBlock(3, 0), 0);
    EXPECT_EQ(island.IsIslandHaveBlock(2, 0), 1);
}

// The last two arguments are the row and column offsets. With (1, 1) the block cells (0, 0), (0,
// 1) and (1, 0) land on (1, 1), (1, 2) and (2, 1), which with the island's own cell makes four.
TEST_F(IslandControllerTest, AnnexingPlacesTheBlockAtItsOffsetAndSkipsWhatFallsOutside) {
    IslandController& island = Make(G({"....", "....", "....", "#..."}));
    const IntGrid block = G({"##", "#."});
    island.AddIslands(block, 0, 0, 1, 1);  // the merge's ni = ir, nj = -jr
    tw.Step();
    EXPECT_EQ(island.GetIslandData(), G({"....", ".##.", ".#..", "#..."}));
    EXPECT_EQ(island.IslandSize(), 4);
    // Again at the same place: no second cell on top of the first.
    {
        engine::LogCapture log;
        island.AddIslands(block, 0, 0, 1, 1);
        EXPECT_EQ(island.IslandSize(), 4);
    }
    // Off the low side: the cells that would land at -1 are dropped.
    island.AddIslands(block, 0, 0, -1, 2);
    tw.Step();
    // With offsets -1 and 2, the block's cell (1, 0) lands on (0, 2) and is kept, while its whole
    // first row lands on row -1. Hence just one cell more, 5.
    EXPECT_EQ(island.GetIslandData()[0][2], 1);
    EXPECT_EQ(island.IslandSize(), 5);
}

// A wall flag is true where that side has no ground next to it. The first flag is the side towards
// row i - 1 and the third the side towards column j - 1, as the two cells below show.
TEST_F(IslandControllerTest, WallsFollowTheGridAndTheCombinedGrid) {
    IslandController& island = Make(G({"##", "#."}));
    island.ReflashCollider();
    EXPECT_EQ(island.GetItem(0, 0)->walls(), (CellWalls{true, false, true, false}));
    EXPECT_EQ(island.GetItem(0, 1)->walls(), (CellWalls{true, true, false, true}));
    // Placed at (1, 1) of a combined grid where its neighbours are ground too.
    island.ReflashCollider(G({"....", ".###", ".##.", "...."}), 1, -1);
    // The column offset is passed negated, so 1 and -1 place the island at row 1, column 1. Its
    // cell (0, 1) becomes (1, 2) in the combined grid, with ground left, right and in the next
    // row, so just the side towards row 0 keeps its wall.
    EXPECT_EQ(island.GetItem(0, 1)->walls(), (CellWalls{true, false, false, false}));
    island.CloseGroune();
    EXPECT_FALSE(island.GetItem(1, 0)->Bottom->activeSelf());
    island.OpenGround();
    EXPECT_TRUE(island.GetItem(1, 0)->Bottom->activeSelf());
}

// The first half follows a target's markers through its grid changes; the second checks that an
// effect spreading from cell to cell can be stopped halfway.
TEST_F(IslandControllerTest, TargetMarkersAndTheCorrectPositionStagger) {
    IslandController& target = Make(G({"##", "##"}), IslandType::Target);
    EXPECT_TRUE(target.GetItem(0, 0)->IslandEmpty->activeSelf());
    EXPECT_FALSE(target.GetItem(0, 0)->Center);  // markers only: no colliders, no tiles
    target.SetEmptyInitIsland(G({"#.", ".."}));
    // The marker is gone here, not just inactive, yet the grid checked below still holds 1 for
    // this cell. Later calls on the target must cope with a cell that has no marker.
    EXPECT_FALSE(target.GetItem(0, 0)->IslandEmpty);
    target.HideEmptys(G({".#", ".."}), 0, 0, 0, 0);
    // Hiding a marker also writes 0 for that cell in the target's own grid, but keeps the marker
    // object, so it can be shown again.
    EXPECT_EQ(target.GetIslandData(), G({"#.", "##"}));
    EXPECT_FALSE(target.GetItem(0, 1)->IslandEmpty->activeSelf());
    target.ReflashEmpty(G({"#.", ".#"}));
    // The grid passed in decides: 0 shows the marker and 1 hides it. So (0, 1), hidden above,
    // comes back and (1, 1) disappears.
    EXPECT_TRUE(target.GetItem(0, 1)->IslandEmpty->activeSelf());
    EXPECT_FALSE(target.GetItem(1, 1)->IslandEmpty->activeSelf());
    // A guide over a cell the target lacks is skipped.
    target.ShowGuide(G({"##", "##", "##"}));
    EXPECT_TRUE(target.GetItem(1, 0)->IslandMustToBe->activeSelf());

    IslandController& block = Make(G({"##", ".#"}));
    const IntGrid cells = G({"##", ".#"});
    block.ShowRightEffect(cells);
    block.ShowRightEffect(cells);  // running: not restarted
    // Long enough for the first cell's effect to start but not the second's, which leaves
    // staggered starts pending when the effect is hidden.
    tw.StepSeconds(0.05);
    EXPECT_TRUE(block.GetItem(0, 0)->isShowCorrectPosEffect);
    EXPECT_FALSE(block.GetItem(0, 1)->isShowCorrectPosEffect);
    block.HideRightEffect();
    tw.StepSeconds(0.3);  // the pending staggers find the effect stopped
    for (IslandItem* item : block.LiveItems()) EXPECT_FALSE(item->isShowCorrectPosEffect);
    // This cell's turn had not come when the effect was stopped, so no effect object may have been
    // added to it.
    EXPECT_EQ(block.GetItem(1, 1)->RightPosContainer->transform().childCount(), 0);
}

TEST_F(IslandControllerTest, PlacesNeverRunOutAndEmptyIslandsAnswerSafely) {
    IslandController& island = Make(G({"##"}));
    // Away from the origin, local and world coordinates differ, so the checks on corner places
    // below would fail if a local position were returned.
    island.transform().setPosition({100, 0, 0});
    // Two cells and two requests: each must use up its cell, otherwise both could get the same
    // centre.
    const Vec3 a = island.TakeRandomCellCenter(), b = island.TakeRandomCellCenter();
    EXPECT_NE(a, b);
    engine::LogCapture log;
    const Vec3 c = island.TakeRandomCellCenter();  // more units than cells: placed, not stuck
    EXPECT_LT(std::min(Vec3::Distance(c, a), Vec3::Distance(c, b)), 1.0f);
    EXPECT_EQ(log.ErrorCount(), 1);

    // Corner places: one by one, then pairs, then none.
    IslandItem* cell = island.GetItem(0, 0);
    // A pair stands midway between two corners and uses up both. The cell has four places: the
    // pair takes two, a single one more, and the one left is too few for another pair but still
    // serves one last single.
    const Vec3 pair = cell->GetTwoSolderPos();
    EXPECT_TRUE(engine::NearlyEqual(pair, cell->transform().position() + Vec3{0.5f, 0, 0}));
    EXPECT_TRUE(engine::NearlyEqual(cell->GetOneSoldierPos(), cell->transform().position() + Vec3{-0.5f, 0, -0.5f}));
    EXPECT_EQ(cell->GetTwoSolderPos(), IslandItem::TakenPosition());
    cell->GetOneSoldierPos();
    EXPECT_EQ(cell->GetOneSoldierPos(), IslandItem::TakenPosition());

    // An island without cells has nothing to pick from or average, so position requests fall back
    // to the island's own position, and the centre and smallest z to zero.
    IslandController& empty = Make(IntGrid{});
    EXPECT_EQ(empty.IslandSize(), 0);
    EXPECT_EQ(empty.IslandCenter(), Vec3::Zero());
    EXPECT_FLOAT_EQ(empty.GetZMin(), 0);
    EXPECT_EQ(empty.GetRandomIslandItemPos(), empty.transform().position());
    EXPECT_EQ(empty.GetHeroPos(), empty.transform().position());

    IslandController& ragged = Make(G({"##", "#", "###"}));
    // The width is that of the longest row, and shorter rows are filled up with 0. The 2 + 1 + 3 =
    // 6 cells stay as they were, and later code can index each row up to jsize.
    EXPECT_EQ(ragged.jsize, 3);
    EXPECT_EQ(ragged.IslandSize(), 6);
    EXPECT_EQ(ragged.GetIslandData()[1], (std::vector<int>{1, 0, 0}));
    // Front row 0 holds the smallest z: 2 (0 - 3 / 2) + 5.
    EXPECT_FLOAT_EQ(ragged.GetZMin(), 3);
}

TEST_F(IslandControllerTest, LooksByIslandTypeShareOneMaterial) {
    auto& tools = IslandMateralTools::Instance();
    // No material for these two types, which matches the table above, where their cells have no
    // tiles to draw.
    EXPECT_EQ(tools.GetIslandMaterial(IslandType::Target), nullptr);
    EXPECT_EQ(tools.GetIslandMaterial(IslandType::TouchPosIsland), nullptr);
    EXPECT_NE(tools.GetIslandMaterial(IslandType::Player), tools.GetIslandMaterial(IslandType::TouchIslandPlayer));
    EXPECT_EQ(tools.GetIslandMaterial(IslandType::TouchIslandEnemy), tools.selOneblockMaterial.at(IslandMaterialColor::red));
    EXPECT_EQ(tools.GetIslandMaterial(IslandType::MapMaker), tools.selOneblockMaterial.at(IslandMaterialColor::yellow));
    EXPECT_EQ(tools.allowMaterial->color, (engine::Color{0.66f, 1, 0.24f, 0.7f}));

    IslandController& player = Make(G({"##"}));
    IslandController& block = Make(G({"#"}), IslandType::Enemy, 11);
    EXPECT_EQ(block.GetItem(0, 0)->ltRender->sharedMaterial(), tools.GetIslandMaterial(IslandType::Enemy));
    block.ChangeIslandBelong(IslandType::Player);
    EXPECT_EQ(block.islandType, IslandType::Player);
    // Compares the material objects themselves, across two islands and two different corners. This
    // sharing is what lets a single emission change reach all of these cells.
    EXPECT_EQ(block.GetItem(0, 0)->lbRender->sharedMaterial(), player.GetItem(0, 1)->rtRender->sharedMaterial());
    // The merge glow reaches every cell drawn blue, and stays until set again.
    tools.ChangePlayerIslandEmission({0.3f, 0.2f, 0.1f, 1});
    EXPECT_EQ(player.GetItem(0, 0)->rbRender->sharedMaterial()->emission, (engine::Color{0.3f, 0.2f, 0.1f, 1}));
    EXPECT_EQ(block.GetItem(0, 0)->rtRender->sharedMaterial()->emission, (engine::Color{0.3f, 0.2f, 0.1f, 1}));
    // The material tools are a singleton, so a glow left on the shared material would carry over
    // into later tests.
    tools.ChangePlayerIslandEmission(engine::Color::Clear());
}

TEST_F(IslandControllerTest, PathFindingGroundFollowsTheOpenCells) {
    IslandController& island = Make(G({"##"}));
    // The island's two cells lie at x = 2 and x = 0 with z = 0, well inside this grid, so a failed
    // lookup cannot come from a cell off its edge.
    engine::NavGrid grid(10, 10, 2.0f, {-10, 0, -10});
    island.MarkWalkable(grid);
    EXPECT_TRUE(grid.IsGround(grid.WorldToCell(island.GetItem(0, 0)->transform().position())));
    // A fresh grid, because ground marked by the first call would still be there and hide the
    // effect of closing the island.
    engine::NavGrid closed(10, 10, 2.0f, {-10, 0, -10});
    island.CloseDynamicFinder();
    island.MarkWalkable(closed);
    EXPECT_FALSE(closed.IsGround(closed.WorldToCell(island.GetItem(0, 1)->transform().position())));
}

TEST_F(IslandControllerTest, EditorPreviewIsMadeOnFirstEditAndRebuiltOnLoad) {
    auto& host = engine::GameObject::Create("Preview");
    auto& preview = host.AddComponent<PreviewIslandController>();
    preview.ChangeIslandItem(2, 3, 1);  // no LoadMap yet: an empty 10 x 10 island first
    ASSERT_TRUE(preview.islandData);
    // A raw pointer, usable only until LoadMap replaces the preview; after that the test goes
    // through the preview's data again.
    IslandController* island = preview.islandData->controller.get();
    EXPECT_EQ(island->isize, 10);
    EXPECT_EQ(island->jsize, 10);
    EXPECT_EQ(island->islandType, IslandType::MapMaker);
    EXPECT_EQ(island->IslandSize(), 1);  // editor islands build at once
    // A changed cell is built as ground of the player, whatever the island.
    EXPECT_EQ(island->GetItem(2, 3)->ltRender->sharedMaterial(), IslandMateralTools::Instance().GetIslandMaterial(IslandType::Player));
    const engine::Ref<IslandController> old(island);
    preview.LoadMap(G({"##"}));
    // The old island is checked only after a step, which gives its removal time to take effect.
    tw.Step();
    EXPECT_FALSE(old);  // the previous preview is gone
    EXPECT_EQ(preview.islandData->controller->IslandSize(), 2);
}

TEST_F(IslandControllerTest, AnimationKeysBecomeBusEventsAndTheMergeGlowRisesAndFalls) {
    auto& bus = net::quillfen::EventCenter::Instance();
    auto& host = engine::GameObject::Create("Model");
    auto& events = host.AddComponent<IslandAnimationEvent>();
    int composed = 0;
    // The callback captures a local counter by reference while the bus is a singleton, so it has
    // to be removed before the test ends.
    auto count = engine::Action::Bind(&events, "test-compose", [&] { ++composed; });
    bus.AddListener(net::quillfen::EventKey::IslandCompose, count);
    events.AnimationStep("IslandCompose");
    events.AnimationStep("");
    // The count covers both steps above: the named one reaches the listener once, and the other
    // adds nothing.
    EXPECT_EQ(composed, 1);
    bus.RemoveListener(net::quillfen::EventKey::IslandCompose, count);
    {
        engine::LogCapture log;  // an attack event on a model without a unit is reported, not sent
        events.SoldierAttackAnimationStep();
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    IslandCompose& glow = host.AddComponent<IslandCompose>();
    // The glow runs over a progress from 0 to 1 and peaks halfway. The end is compared with a
    // small tolerance, since the curve may miss zero by a rounding error.
    EXPECT_EQ(glow.GlowAt(0).r, 0);
    EXPECT_FLOAT_EQ(glow.GlowAt(0.5f).r, glow.peakColor.r);
    EXPECT_NEAR(glow.GlowAt(1).r, 0, 1e-5f);
}

// Planning works on plain data, so no world is needed: guards give spots grouped by the army they
// convert to, and the schedule hands these out in order.
TEST(SoldierBelongPlanTest, ConvertedUnitsComeOneByOneOnTheGuardsSpots) {
    // Monster 201 converts to army 1001, 202 to 1002.
    auto change = [](int m) { return m == 201 ? 1001 : m == 202 ? 1002 : 0; };
    const std::vector<BelongGuard> guards{{201, {1, 0, 0}}, {201, {2, 0, 0}}, {202, {3, 0, 0}}};
    const auto spots = SoldierBelongPlan::RecordSpots(guards, change);
    const auto plan = SoldierBelongPlan::Schedule({{201, 2}, {202, 1}}, change, spots, 0.2f);
    ASSERT_EQ(plan.size(), 3u);
    // The first unit comes after 0.5 seconds and each further one 0.2 later, counted across all
    // entries: the third, of another army, comes at 0.5 + 2 x 0.2 = 0.9.
    const float delays[] = {0.5f, 0.7f, 0.9f};
    const Vec3 places[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(plan[k].delay, delays[k]);
        EXPECT_TRUE(plan[k].hasPosition);
        EXPECT_EQ(plan[k].position, places[k]);
    }
    EXPECT_EQ(plan[2].armyId, 1002);
    // Two entries converting to the same army take successive spots; a unit with no spot left
    // is flagged instead of standing on a made-up place.
    const auto same = SoldierBelongPlan::Schedule({{201, 1}, {201, 2}}, change, spots, 0.2f);
    // The first schedule already gave out both spots of army 1001, yet this one starts from the
    // first again, so scheduling does not use up the recorded spots. Three units share two spots:
    // the second unit gets (2, 0, 0) and the third gets none.
    EXPECT_EQ(same[1].position, (Vec3{2, 0, 0}));
    EXPECT_FALSE(same[2].hasPosition);
}

}  // namespace
