// A puzzle stage played with the pointer: pick, rotate, a drop that flies back, moving a placed
// block, filling the board and the perfect reward; and leaving a stage with work in flight.
#include <gtest/gtest.h>

#include <optional>

#include "tests/puzzle/PuzzleFixture.h"
#include "tests/puzzle/PuzzleSolver.h"

namespace puzzletest {
namespace {

struct StageFlow : PuzzleFixture {
    int TableEffects = 0;
    struct Counter : engine::Trackable {
        int* n = nullptr;
        void On() { ++*n; }
    } counter;

    StageFlow() {
        counter.n = &TableEffects;
        net::quillfen::EventCenter::Instance().AddListener(net::quillfen::EventKey::ShowTableEffect, &counter, &Counter::On);
    }
    ~StageFlow() override {
        net::quillfen::EventCenter::Instance().RemoveListener(net::quillfen::EventKey::ShowTableEffect, &counter, &Counter::On);
    }

    CellSet FreeCells() const {
        CellSet free;
        for (const auto& c : Board().vorlakBlockItems)
            if (c && !c->isUsed) free.emplace(c->i, c->j);
        return free;
    }
    // Taps and board cell for the offered block in `slot` that leave the rest of the board
    // coverable by the stage's deck; nothing when it fits nowhere.
    struct Plan { int taps; std::pair<int, int> at; };
    std::optional<Plan> PlanFor(int slot) const {
        VorlakBlockPtr b = game->GetOfferedBlock(slot);
        const auto pieces = Pieces(BlockLoader::Instance().backBlock);
        for (const auto& [taps, shape] : Orientations(b->itemData.id)) {
            CellSet free = FreeCells();
            for (auto at : CellSet(free)) {
                if (!Fits(free, shape, at)) continue;
                Take(free, shape, at, true);
                const bool ok = CanTile(free, pieces);
                Take(free, shape, at, false);
                if (ok) return Plan{taps, at};
            }
        }
        return std::nullopt;
    }
    void PlaceFromSlot(int slot, const Plan& plan) {
        for (int t = 0; t < plan.taps; ++t) TapSlot(slot);
        tw.Step();
        PickFromSlot(slot);
        ASSERT_TRUE(game->currentSelBlock) << "slot " << slot;
        DropFirstCellOver(Cell(plan.at.first, plan.at.second)->transform().position());
    }
};

TEST_F(StageFlow, ABoardIsFilledByPointerFromPickUpToThePerfectReward) {
    Start(2);
    ASSERT_EQ(game->GetStep(), VorlakGameStpe::Puzzle);
    ASSERT_EQ(Used(), 0);

    // A short tap rotates the block in its slot.
    VorlakBlockPtr first = game->GetOfferedBlock(0);
    const int rotated = first->itemData.Rotate;
    TapSlot(0);
    EXPECT_EQ(first->itemData.id, rotated);
    EXPECT_FALSE(game->currentSelBlock);

    // Picked up and let go over the sea: it flies back and nothing on the board changes.
    PickFromSlot(0);
    ASSERT_EQ(game->currentSelBlock.get(), first->blockController.get());
    DropFirstCellOver(scene->CarMapContainer->transform().position() + Vec3{0, 0, 30});
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::BlockAutoMove);
    tw.StepSeconds(0.3);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::Puzzle);
    EXPECT_FALSE(game->currentSelBlock);
    EXPECT_TRUE(engine::NearlyEqual(first->blockController->transform().localPosition(), {}));
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(game->totalBlocks, 0);

    // Partly off the board: with its first cell on the last corner the rest hangs over the edge.
    PickFromSlot(0);
    DropFirstCellOver(Cell(4, 4)->transform().position());
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::BlockAutoMove);
    tw.StepSeconds(0.3);
    EXPECT_EQ(Used(), 0);
    EXPECT_FALSE(first->blockController->isInCar);

    // Placed: it snaps cell on cell.
    auto plan = PlanFor(0);
    ASSERT_TRUE(plan);
    PlaceFromSlot(0, *plan);
    VorlakBlockCotroller* placed = first->blockController.get();
    ASSERT_TRUE(placed->isInCar);
    EXPECT_EQ(Used(), placed->BlockSize());
    EXPECT_EQ(game->totalBlocks, 1);
    EXPECT_EQ(addNewBlockCounts, std::vector<int>{0});
    for (Vec3 p : placed->GetBlockPose()) {
        auto hit = engine::Physics::Raycast({p + Vec3{0, 5, 0}, {0, -1, 0}}, 100, PuzzleLayers::Mask(PuzzleLayers::Car()));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->collider->transform().position().x, p.x, 1e-3);
        EXPECT_NEAR(hit->collider->transform().position().z, p.z, 1e-3);
    }
    tw.StepSeconds(0.6);
    EXPECT_EQ(TableEffects, 1);

    // A placed block dragged off the board goes back to its spot, still counted as covering it.
    Down(ScreenOf(placed->GetBlockPose().front()));
    ASSERT_EQ(game->currentSelBlock.get(), placed);
    EXPECT_EQ(Used(), 0);  // lifted: its cells are free while held
    DropFirstCellOver(scene->CarMapContainer->transform().position() + Vec3{0, 0, 30});
    tw.StepSeconds(0.3);
    EXPECT_EQ(Used(), placed->BlockSize());
    EXPECT_FALSE(game->currentSelBlock);

    // Moved to another free spot: the old cells free up, the new ones are taken, nothing else counts.
    {
        CellSet free = FreeCells();
        Shape shape = ShapeOf(first->itemData.BlockDataList);
        const auto pieces = Pieces(BlockLoader::Instance().backBlock);
        // Free the block's own cells, then look for a different spot that keeps the board coverable.
        std::pair<int, int> oldAt{-1, -1};
        for (const auto& c : Board().vorlakBlockItems)
            if (c->isUsed && (oldAt.first < 0 || std::make_pair(c->i, c->j) < oldAt)) oldAt = {c->i, c->j};
        Take(free, shape, oldAt, false);
        std::optional<std::pair<int, int>> to;
        for (auto at : CellSet(free)) {
            if (at == oldAt || !Fits(free, shape, at)) continue;
            Take(free, shape, at, true);
            const bool ok = CanTile(free, pieces);
            Take(free, shape, at, false);
            if (ok) { to = at; break; }
        }
        ASSERT_TRUE(to);
        Down(ScreenOf(placed->GetBlockPose().front()));
        DropFirstCellOver(Cell(to->first, to->second)->transform().position());
        EXPECT_EQ(game->totalBlocks, 1);
        EXPECT_EQ(addNewBlockCounts.size(), 1u);
        EXPECT_EQ(Used(), placed->BlockSize());
        EXPECT_TRUE(Cell(to->first, to->second)->isUsed);
        EXPECT_FALSE(Cell(oldAt.first, oldAt.second)->isUsed);
    }

    // The rest of the board, block by block, with new offers as each three are used up.
    int placements = 1, guard = 0;
    while (game->GetStep() == VorlakGameStpe::Puzzle && guard++ < 40) {
        int slot = -1;
        for (int k = 0; k < 3 && slot < 0; ++k)
            if (view->SlotBlock(k) >= 0) slot = k;
        ASSERT_GE(slot, 0) << "no block on offer";
        auto p = PlanFor(slot);
        ASSERT_TRUE(p) << "no spot keeps the board coverable";
        const int before = Used();
        const int size = vorlak::CountCells(game->GetOfferedBlock(slot)->itemData.BlockDataList);
        ASSERT_NO_FATAL_FAILURE(PlaceFromSlot(slot, *p));
        ASSERT_EQ(Used(), before + size);
        ++placements;
        // Each first placement reports the cells covered before it.
        EXPECT_EQ(addNewBlockCounts.back(), before);
        EXPECT_EQ(game->totalBlocks, placements);
    }
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::PuzzleComplate);
    EXPECT_TRUE(game->CheckBoardComplete());
    EXPECT_FLOAT_EQ(game->GetPuzzleStep(), 1.0f);

    // A complete board is frozen.
    int offered = -1;
    for (int k = 0; k < 3 && offered < 0; ++k)
        if (view->SlotBlock(k) >= 0) offered = view->SlotBlock(k);
    if (offered >= 0) {
        game->SelectBlock(offered);
        EXPECT_FALSE(game->currentSelBlock);
    }

    // The perfect reward window opens 2.6 s later, once.
    tw.StepSeconds(2.4);
    EXPECT_EQ(view->perfectWindows, 0);
    tw.StepSeconds(0.4);
    EXPECT_EQ(view->perfectWindows, 1);
}

TEST_F(StageFlow, NoPerfectRewardWindowWhenTheStageAlreadyPaidIt) {
    PlayerDataCtl::Instance().GerPerfectReward(2);
    Start(2);
    // Cover the board directly: the reward rule does not care how.
    for (const auto& c : Board().vorlakBlockItems) c->isUsed = true;
    game->PuzzleComplate();
    tw.StepSeconds(3);
    EXPECT_EQ(view->perfectWindows, 0);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::PuzzleComplate);
}

TEST_F(StageFlow, ClearingDuringAFlyBackOrATimerFiresNothingAfterwards) {
    Start(2);
    auto plan = PlanFor(0);
    ASSERT_TRUE(plan);
    PlaceFromSlot(0, *plan);  // starts the 0.5 s table-effect timer
    PickFromSlot(1);
    DropFirstCellOver(scene->CarMapContainer->transform().position() + Vec3{0, 0, 30});
    ASSERT_EQ(game->GetStep(), VorlakGameStpe::BlockAutoMove);  // the fly-back tween is running

    game->ClearStage();
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::None);
    EXPECT_EQ(game->currentStageID, -1);
    EXPECT_FALSE(game->GetOfferedBlock(0));
    tw.StepSeconds(3);
    EXPECT_EQ(TableEffects, 0);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::None);  // the tween's end did not bring Puzzle back
    EXPECT_TRUE(scene->currentBlocks.empty());
    EXPECT_EQ(scene->BlocksContainer->transform().childCount(), 0);
    EXPECT_EQ(scene->CarMapContainer->transform().childCount(), 0);

    // The next stage starts clean.
    Start(2);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::Puzzle);
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(game->totalBlocks, 0);
}

TEST_F(StageFlow, ClearingBeforeThePerfectRewardWindowKeepsItClosed) {
    Start(2);
    for (const auto& c : Board().vorlakBlockItems) c->isUsed = true;
    game->PuzzleComplate();
    game->ClearStage();
    tw.StepSeconds(3);
    EXPECT_EQ(view->perfectWindows, 0);
}

TEST_F(StageFlow, ClearingWhileTheBoardIsStillLoadingDropsTheLateCells) {
    game->StartStage(2);
    game->ClearStage();
    tw.Step(5);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::None);
    EXPECT_FALSE(game->baseBoard);
    EXPECT_EQ(scene->CarMapContainer->transform().childCount(), 0);
}

TEST_F(StageFlow, SelectionIgnoresUnknownIdsAndASecondBlock) {
    Start(2);
    game->SelectBlock(9999);
    EXPECT_FALSE(game->currentSelBlock);
    const int a = game->GetOfferedBlock(0)->id, b = game->GetOfferedBlock(1)->id;
    game->SelectBlock(a);
    game->SelectBlock(b);
    EXPECT_EQ(game->currentSelBlock->id, a);
}

TEST_F(StageFlow, TheFightFreezesTheBoardAndIsConfirmedOnce) {
    Start(2);
    EXPECT_FALSE(game->ConfirmFight());  // no block placed yet
    auto p0 = PlanFor(0);
    ASSERT_TRUE(p0);
    PlaceFromSlot(0, *p0);
    EXPECT_FALSE(game->CanStartFight());  // one block is not enough
    auto p1 = PlanFor(1);
    ASSERT_TRUE(p1);
    PlaceFromSlot(1, *p1);
    ASSERT_TRUE(game->CanStartFight());
    EXPECT_TRUE(game->ConfirmFight());
    EXPECT_FALSE(game->ConfirmFight());
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::Fight);

    // No picking, rotating or dropping while the battle runs.
    const int before = Used();
    VorlakBlockPtr third = game->GetOfferedBlock(2);
    const int shape = third->itemData.id;
    TapSlot(2);
    PickFromSlot(2);
    EXPECT_FALSE(game->currentSelBlock);
    Up();
    EXPECT_EQ(third->itemData.id, shape);
    EXPECT_EQ(Used(), before);
    EXPECT_EQ(addNewBlockCounts.size(), 2u);

    // The outcome is taken once.
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::StageWin);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::FightWin);
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::StageLose);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::FightWin);
}

// The battle side as the stage sees it: counts what it was asked.
struct FakeBattle : engine::Component, IVorlakBattle {
    bool loads = true;
    int inits = 0, refreshes = 0;
    std::vector<ReportType> reports;
    void InitData(int, std::function<void(bool)> loaded) override {
        ++inits;
        loaded(loads);
    }
    void RefreshHeroSkill() override { ++refreshes; }
    int GetTotalPower() const override { return 0; }
    void ShowReport(ReportType type) override { reports.push_back(type); }
};

TEST_F(StageFlow, TheBattleIsAskedOnceForEachStepAndNothingAfterTheStageIsCleared) {
    auto& battle = engine::GameObject::Create("Battle").AddComponent<FakeBattle>();
    VorlakGameCtl::Battle.Set(battle, battle);
    Start(2);
    EXPECT_EQ(battle.inits, 1);
    for (int slot = 0; slot < 2; ++slot) {
        auto p = PlanFor(slot);
        ASSERT_TRUE(p);
        PlaceFromSlot(slot, *p);
    }
    EXPECT_TRUE(game->ConfirmFight());
    EXPECT_FALSE(game->ConfirmFight());
    EXPECT_EQ(battle.refreshes, 1);
    auto& bus = net::quillfen::EventCenter::Instance();
    bus.EventTrigger(net::quillfen::EventKey::StageWin);
    bus.EventTrigger(net::quillfen::EventKey::StageWin);
    EXPECT_EQ(battle.reports, std::vector<ReportType>{ReportType::Win});
    game->ClearStage();
    bus.EventTrigger(net::quillfen::EventKey::StageLose);  // a battle turn finishing late
    EXPECT_EQ(battle.reports.size(), 1u);

    // A stage whose battle side cannot load goes back to the menu instead of waiting forever.
    battle.loads = false;
    game->StartStage(2);
    tw.Step(3);
    EXPECT_EQ(game->currentStageID, -1);
    EXPECT_FALSE(game->baseBoard);
    EXPECT_EQ(view->tips, std::vector<std::string>{VorlakGameCtl::kNoStageTip});
    VorlakGameCtl::Battle.Clear(battle);
}

TEST_F(StageFlow, AStageThatCannotBeLoadedGoesBackToTheMenuWithATip) {
    struct Case { int stage; const char* tip; };
    const Case cases[] = {{424242, VorlakGameCtl::kNoStageTip}, {PlayerDataCtl::CampaignComplete, VorlakGameCtl::kCampaignCompleteTip}};
    for (const auto& c : cases) {
        view->tips.clear();
        game->StartStage(c.stage);
        tw.Step(3);
        EXPECT_EQ(game->currentStageID, -1) << c.stage;
        EXPECT_EQ(game->GetStep(), VorlakGameStpe::None);
        EXPECT_FALSE(game->baseBoard);
        EXPECT_EQ(view->tips, std::vector<std::string>{c.tip});
    }
}

TEST_F(StageFlow, ABlockWithoutCellsNeverLands) {
    Start(2);
    VorlakBlockPtr b = game->GetOfferedBlock(0);
    VorlakBlockCotroller* c = b->blockController.get();
    c->ChangeBlockData({b->id, b->itemData.id, IntGrid{{0, 0}}, "", 0});
    tw.Step();
    game->SelectBlock(b->id);
    game->ReleaseTouchIsland();
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::BlockAutoMove);
    tw.StepSeconds(0.3);
    EXPECT_EQ(game->totalBlocks, 0);
    EXPECT_FALSE(c->isInCar);
}

TEST_F(StageFlow, AToolBlockIsNeverPlacedForFree) {
    Start(2);
    ASSERT_EQ(KnapsackCtl::Instance().GetToolBlockNum(), 0);
    auto plan = PlanFor(0);
    ASSERT_TRUE(plan);
    game->isUseToolBlock = true;
    PlaceFromSlot(0, *plan);
    tw.StepSeconds(0.3);
    EXPECT_EQ(game->totalBlocks, 0);
    EXPECT_EQ(Used(), 0);
    EXPECT_FALSE(game->GetOfferedBlock(0)->blockController->isInCar);
}

}  // namespace
}  // namespace puzzletest
