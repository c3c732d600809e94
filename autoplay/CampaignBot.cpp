#include "autoplay/CampaignBot.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "autoplay/BoardCover.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/StageMgr.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle/VorlakTouchCtl.h"
#include "puzzle_battle/VorlakFightCtl.h"

namespace {
// A player who sees nothing change for this long is stuck: a minute of game time.
constexpr long kStuckFrames = 60 * 60;
// Frames to let the screen answer after a press before looking again.
constexpr int kSettle = 20;
// Search steps for one "can the rest still be covered" question; large boards stay quick.
constexpr long kCoverBudget = 20000;

int LineUpPower() {
    int sum = 0;
    for (const auto& h : PlayerHeroDataCtl::Instance().GetBattleHeroDataItems()) sum += h.heroPower;
    return sum;
}

std::string BlockButton(int slot) { return "btn_RotateBlock" + std::to_string(slot + 1); }
}  // namespace

CampaignBot::CampaignBot(engine::World& world, Mode mode, int lastChapter)
    : world_(world), hands_(world), mode_(mode), lastChapter_(lastChapter) {}

std::optional<std::pair<CampaignBot::Mode, int>> CampaignBot::ParseMode(std::string_view text) {
    int chapters = 0;
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view n = text.substr(colon + 1);
        auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), chapters);
        if (n.empty() || ec != std::errc() || p != n.data() + n.size() || chapters < 1) return std::nullopt;
        text = text.substr(0, colon);
    }
    if (text == "island") return std::pair{Mode::Island, chapters};
    if (text == "puzzle") return std::pair{Mode::Puzzle, chapters};
    if (text == "all") return std::pair{Mode::All, chapters};
    return std::nullopt;
}

std::string CampaignBot::Line(const StageResult& r) {
    char buf[160];
    if (r.mode == "puzzle")
        std::snprintf(buf, sizeof buf, "%-6s stage %4d  %-4s  rounds %2d  board %3d%%  hero power %d", r.mode.c_str(), r.stage,
                      r.won ? "win" : "LOSE", r.rounds, r.boardPercent, r.heroPower);
    else
        std::snprintf(buf, sizeof buf, "%-6s stage %4d  %-4s  time left %5.1f s  hero power %d", r.mode.c_str(), r.stage,
                      r.won ? "win" : "LOSE", static_cast<double>(r.timeLeft), r.heroPower);
    return buf;
}

void CampaignBot::Report(StageResult r) {
    results_.push_back(r);
    const std::string line = Line(r);
    if (print) print(line);
    else std::cout << line << std::endl;
    lastProgress_ = frame_;
}

void CampaignBot::Fail(const std::string& why) {
    status_ = Status::Failed;
    error_ = "autoplay: " + why;
    if (print) print(error_);
    else std::cout << error_ << std::endl;
}

void CampaignBot::Finish() {
    status_ = Status::Finished;
    char buf[96];
    std::snprintf(buf, sizeof buf, "autoplay: %zu stages won", results_.size());
    if (print) print(buf);
    else std::cout << buf << std::endl;
}

bool CampaignBot::ChapterDone(int nextStage) const {
    if (PlayerDataCtl::Instance().IsCampaignComplete()) return true;
    if (lastChapter_ <= 0) return false;
    const LevelplanItem* item = StageMgr::Instance().GetLevelplanItem(nextStage);
    return !item || item->Chapter > lastChapter_;
}

CampaignBot::Status CampaignBot::BeforeFrame() {
    if (status_ != Status::Running) return status_;
    ++frame_;
    if (hands_.Busy()) {
        hands_.Step();
        return status_;
    }
    if (drag_.active) {
        SteerPuzzleDrag();
        hands_.Step();
        return status_;
    }
    if (settle_ > 0) {
        --settle_;
        return status_;
    }
    if (frame_ - lastProgress_ > kStuckFrames) {
        Fail("nothing moved on for a minute (stage " + std::to_string(puzzle_.id) + ")");
        return status_;
    }
    Decide();
    hands_.Step();
    return status_;
}

void CampaignBot::Decide() {
    if (mode_ != Mode::Island && DecidePuzzle()) return;
    settle_ = kSettle;
}

// ---- the puzzle mode

bool CampaignBot::DecidePuzzle() {
    auto after = [&](bool acted) {
        if (acted) {
            settle_ = kSettle;
            lastProgress_ = frame_;
        }
        return acted;
    };
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    const VorlakFightCtl* fight = VorlakFightCtl::Instance.get();

    // The battle's report: the outcome of the stage in play.
    if (hands_.IsShown("btn_winNext") || hands_.IsShown("btn_Lose")) {
        const bool won = hands_.IsShown("btn_winNext");
        if (puzzle_.id >= 0) {
            StageResult r{"puzzle", puzzle_.id, won, fight ? fight->currentRoundNum : 0, 0, puzzle_.heroPower, puzzle_.boardPercent};
            Report(r);
            puzzle_ = {};
        }
        if (!won) {
            Fail("puzzle stage " + std::to_string(results_.back().stage) + " lost");
            return true;
        }
        // Next goes on to the following stage; back to the menu when the run stops here.
        const int next = PlayerDataCtl::Instance().GetNextStageID();
        const bool stop = ChapterDone(next) || (lastChapter_ > 0 && [&] {
            const LevelplanItem* item = StageMgr::Instance().GetLevelplanItem(next);
            return item && item->Chapter > lastChapter_;
        }());
        return after(hands_.Click(stop ? "btn_winReturn" : "btn_winNext"));
    }
    // Pop-ups that only want to be taken.
    for (const char* name : {"btn_OpenBox", "btn_GetReword", "btn_SelAll", "btn_CloseShow"})
        if (hands_.Click(name)) return after(true);

    if (game && game->currentStageID != -1) {
        if (puzzle_.id != game->currentStageID) {
            puzzle_ = {};
            puzzle_.id = game->currentStageID;
            puzzle_.heroPower = LineUpPower();
            lastProgress_ = frame_;
        }
        const VorlakGameStpe step = game->GetStep();
        if (step == VorlakGameStpe::Puzzle && !puzzle_.fightAsked) {
            if (PlanPuzzleMove()) return after(true);
            // Nothing more fits: to battle (the reminder window's button has the same name).
            if (game->CanStartFight() && hands_.Click("btn_StartFight")) {
                puzzle_.boardPercent = static_cast<int>(std::lround(game->GetPuzzleStep() * 100));
                puzzle_.fightAsked = true;
                return after(true);
            }
            return false;
        }
        if (puzzle_.fightAsked && hands_.Click("btn_StartFight")) return after(true);  // the reminder
        if (step == VorlakGameStpe::PuzzleComplate && !puzzle_.fightAsked && hands_.Click("btn_StartFight")) {
            puzzle_.boardPercent = 100;
            puzzle_.fightAsked = true;
            return after(true);
        }
        return false;  // loading, flying back or fighting: wait
    }
    if (hands_.IsShown("btn_StartStage")) {
        const int next = PlayerDataCtl::Instance().GetNextStageID();
        if (ChapterDone(next)) {
            if (mode_ == Mode::Puzzle || mode_ == Mode::All) Finish();
            return true;
        }
        if (PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty()) {
            Fail("no cat on the line-up: the campaign has given no hero");
            return true;
        }
        return after(hands_.Click("btn_StartStage"));
    }
    return after(hands_.Click("btn_PuzzleMode"));
}

bool CampaignBot::PlanPuzzleMove() {
    using namespace boardcover;
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    VorlakCar* board = game ? game->baseBoard.get() : nullptr;
    if (auto* last = lastDropped_.get(); last && !last->isInCar) ++puzzle_.failedDrops;
    lastDropped_ = {};
    if (!board || puzzle_.failedDrops >= 3) return false;
    CellSet free;
    for (const auto& c : board->vorlakBlockItems)
        if (c && !c->isUsed) free.emplace(c->i, c->j);
    const std::vector<Shape> deck = Pieces(BlockLoader::Instance().backBlock);

    struct Move {
        int slot, taps;
        std::pair<int, int> at;
        size_t cells;
        bool keepsCover;
    };
    std::optional<Move> best;
    for (int slot = 0; slot < 3; ++slot) {
        VorlakBlockPtr b = game->GetOfferedBlock(slot);
        if (!b || !b->blockController || b->blockController->isInCar || !hands_.IsShown(BlockButton(slot))) continue;
        for (const auto& [taps, shape] : Orientations(b->itemData.id)) {
            for (auto at : CellSet(free)) {
                if (!Fits(free, shape, at)) continue;
                Take(free, shape, at, true);
                long budget = kCoverBudget;
                const bool keeps = CanTile(free, deck, &budget);
                Take(free, shape, at, false);
                const Move m{slot, taps, at, shape.size(), keeps};
                // A placement that keeps the board finishable first, then the bigger block.
                if (!best || std::pair(m.keepsCover, m.cells) > std::pair(best->keepsCover, best->cells)) best = m;
                if (keeps) break;  // the first finishable spot of this shape is as good as any
            }
        }
    }
    if (!best) return false;

    VorlakCarItem* target = nullptr;
    for (const auto& c : board->vorlakBlockItems)
        if (c && c->i == best->at.first && c->j == best->at.second) target = c.get();
    engine::GameObject* button = hands_.FindControl(BlockButton(best->slot));
    if (!target || !button) return false;
    const engine::Vec2 at = engine::RectOf(*button).ScreenCenter();
    for (int t = 0; t < best->taps; ++t) hands_.Tap(at);  // a short tap rotates
    // A press that moves picks the block up at its show point; the bot then steers it.
    hands_.Down(at);
    hands_.Move(at + engine::Vec2{0, -12});
    hands_.Move(at + engine::Vec2{0, -24});
    drag_ = {true, best->slot, game->GetOfferedBlock(best->slot)->id, engine::Ref<VorlakCarItem>(target), 0};
    return true;
}

void CampaignBot::SteerPuzzleDrag() {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    VorlakTouchCtl* touch = VorlakTouchCtl::Instance.get();
    VorlakCameraCtl* cams = VorlakCameraCtl::Instance.get();
    engine::Camera* cam = cams ? cams->PuzzleCamera() : nullptr;
    VorlakBlockCotroller* held = game ? game->currentSelBlock.get() : nullptr;
    VorlakCarItem* target = drag_.target.get();
    auto letGo = [&](bool placedHope) {
        lastDropped_ = engine::Ref<VorlakBlockCotroller>(held);
        hands_.Up();
        hands_.Pause(kSettle);
        drag_.active = false;
        if (!placedHope) ++puzzle_.failedDrops;
    };
    if (!game || !touch || !cam || !target || !held || held->id != drag_.blockID) {
        letGo(false);
        return;
    }
    const std::vector<engine::Vec3> cells = held->GetBlockPose();
    if (cells.empty()) {
        letGo(false);
        return;
    }
    const engine::Vec3 goal = target->transform().position();
    const engine::Vec3 err{goal.x - cells.front().x, 0, goal.z - cells.front().z};
    if (std::hypot(err.x, err.z) < 0.05f || ++drag_.steps > 20) {
        letGo(drag_.steps <= 20);
        return;
    }
    const float speed = touch->moveSpeed != 0 ? touch->moveSpeed : 1.f;
    const engine::Vec3 finger = touch->preTouchPoint + engine::Vec3{err.x / speed, 0, err.z / speed};
    const engine::Vec3 s = cam->WorldToScreenPoint(finger);
    hands_.Move({s.x, s.y});
}
