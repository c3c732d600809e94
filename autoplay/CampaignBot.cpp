#include "autoplay/CampaignBot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <tuple>

#include "autoplay/BoardCover.h"
#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "config/army/BlockDatas.h"
#include "island/DragRules.h"
#include "island/IslandStageView.h"
#include "island/IslandController.h"
#include "island/IslandGrid.h"
#include "island/TouchCtl.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakStageView.h"
#include "puzzle/VorlakTouchCtl.h"
#include "puzzle_battle/VorlakFightCtl.h"
#include "puzzle_battle/VorlakFightUnitBase.h"
#include "ui/island/HeroInfoWindow.h"
#include "ui/island/ShopWindow.h"
#include "ui/island/StageHeroSkill.h"
#include "ui/island/WindowBase.h"
#include "ui/puzzle/VorlakHeroInfoWindow.h"
#include "ui/puzzle/VorlakUICtl.h"

namespace {
// A player who sees nothing change for this long is stuck: three minutes of game time (a block's
// fight may take a while; the boss fight has its own clock).
constexpr long kStuckFrames = 3 * 60 * 60;
// Frames to let the screen answer after a press before looking again.
constexpr int kSettle = 20;
// Search steps for one "can the rest still be covered" question; large boards stay quick.
constexpr long kCoverBudget = 20000;
// Search steps for placing all offered blocks together.
constexpr long kPlanBudget = 4000;
// Presses on the heroes between two stages; a loop that buys nothing stops there.
constexpr int kRosterClicks = 150;
// The classic chest's price when the shop was never opened.
constexpr int64_t kClassicChestDiamonds = 160;

int LineUpPower() {
    int sum = 0;
    for (const auto& h : PlayerHeroDataCtl::Instance().GetBattleHeroDataItems()) sum += h.heroPower;
    return sum;
}

std::string BlockButton(int slot) { return "btn_RotateBlock" + std::to_string(slot + 1); }
}  // namespace

CampaignBot::CampaignBot(engine::World& world, Mode mode, std::optional<int> lastChapter, BotPlayer::Settings player)
    : world_(world), hands_(world), player_(player), mode_(mode), lastChapter_(lastChapter) {
    // QF_AUTOPLAY_TRACE=1 lists every press with its frame, for following a run that goes wrong.
    if (const char* t = std::getenv("QF_AUTOPLAY_TRACE"); t && *t && *t != '0') {
        trace_ = true;
        hands_.onClick = [this](const std::string& name) { Note("press " + name); };
    }
}

void CampaignBot::Note(const std::string& what) const {
    if (trace_) std::cerr << "[" << frame_ << "] " << what << "\n";
}

std::optional<std::pair<CampaignBot::Mode, std::optional<int>>> CampaignBot::ParseMode(std::string_view text) {
    std::optional<int> last;
    int chapters = 0;
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view n = text.substr(colon + 1);
        auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), chapters);
        if (n.empty() || ec != std::errc() || p != n.data() + n.size() || chapters < 0) return std::nullopt;
        text = text.substr(0, colon);
        last = chapters;
    }
    if (text == "island") return std::pair{Mode::Island, last};
    if (text == "puzzle") return std::pair{Mode::Puzzle, last};
    if (text == "all") return std::pair{Mode::All, last};
    return std::nullopt;
}

namespace {
std::string LedgerText(const BotLedger::Flow& gold, const BotLedger::Flow& diamonds, const BotLedger::Flow& fragments) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "gold +%lld -%lld  diamonds +%lld -%lld  fragments +%lld -%lld",
                  static_cast<long long>(gold.earned), static_cast<long long>(gold.spent),
                  static_cast<long long>(diamonds.earned), static_cast<long long>(diamonds.spent),
                  static_cast<long long>(fragments.earned), static_cast<long long>(fragments.spent));
    return buf;
}
}  // namespace

std::string CampaignBot::Line(const StageResult& r) {
    char buf[200];
    if (r.mode == "puzzle")
        std::snprintf(buf, sizeof buf, "%-6s stage %4d  %-4s  rounds %2d  board %3d%%  hero power %d", r.mode.c_str(), r.stage,
                      r.won ? "win" : "LOSE", r.rounds, r.boardPercent, r.heroPower);
    else
        std::snprintf(buf, sizeof buf, "%-6s stage %4d  %-4s  time left %5.1f s  hero power %d", r.mode.c_str(), r.stage,
                      r.won ? "win" : "LOSE", static_cast<double>(r.timeLeft), r.heroPower);
    char tail[64];
    std::snprintf(tail, sizeof tail, "  try %d  hero hp %.2f  ", r.tryNumber, static_cast<double>(r.heroHp));
    return buf + std::string(tail) + LedgerText(r.gold, r.diamonds, r.fragments);
}

void CampaignBot::Report(StageResult r) {
    r.tryNumber = tryNumber_;
    r.gold = ledger_.gold;
    r.diamonds = ledger_.diamonds;
    r.fragments = ledger_.fragments;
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
    const size_t won = static_cast<size_t>(std::count_if(results_.begin(), results_.end(), [](const StageResult& r) { return r.won; }));
    std::snprintf(buf, sizeof buf, "autoplay: %zu stages won", won);
    // What the whole run earned and spent, the last stage's rewards included.
    std::string line = buf + std::string("  ") + LedgerText(ledger_.gold, ledger_.diamonds, ledger_.fragments);
    // Where the heroes stand at the end: id, star and level of each one owned.
    line += "  heroes";
    for (const auto& h : PlayerHeroDataCtl::Instance().GetAllHeroData())
        if (h.isHaveHero) line += " " + std::to_string(h.id) + ":star" + std::to_string(h.heroStar) + ":lv" + std::to_string(h.currentLevel);
    line += "  fragments held";
    for (const auto& h : PlayerHeroDataCtl::Instance().GetAllHeroData())
        if (const int64_t n = KnapsackCtl::Instance().GetItemNum(h.itemId); n > 0) line += " " + std::to_string(h.id) + ":" + std::to_string(n);
    if (print) print(line);
    else std::cout << line << std::endl;
}

bool CampaignBot::ChapterDone(int nextStage) const {
    if (PlayerDataCtl::Instance().IsCampaignComplete()) return true;
    if (!lastChapter_) return false;
    const LevelplanItem* item = StageMgr::Instance().GetLevelplanItem(nextStage);
    return !item || item->Chapter > *lastChapter_;
}

bool CampaignBot::Reacted() {
    const int wait = player_.ReactionFrames();
    if (wait <= 0) return true;
    if (readySince_ < 0) readySince_ = frame_;
    if (frame_ - readySince_ < wait) return false;
    readySince_ = -1;
    return true;
}

int CampaignBot::BeginTry(int stage) {
    tryNumber_ = stage == tryStage_ ? tryNumber_ + 1 : 1;
    tryStage_ = stage;
    lostLastTry_ = false;
    readySince_ = -1;
    for (long& f : skillReadySince_) f = -1;
    return tryNumber_;
}

bool CampaignBot::TryAgain(const char* mode, int stage, bool islandMode) {
    if (tryNumber_ >= player_.MaxTries()) {
        Fail(std::string(mode) + " stage " + std::to_string(stage) + " lost " + std::to_string(tryNumber_) +
             (tryNumber_ == 1 ? " time" : " times in a row"));
        return false;
    }
    // The same stage again, in the same mode, once the heroes are seen to.
    lostLastTry_ = true;
    islandTurn_ = islandMode;
    rosterClicks_ = 0;
    return true;
}

void CampaignBot::ReadIslandHeroes() {
    const FightMgr* fights = FightMgr::Existing();
    if (!fights) return;
    float hp = 0, most = 0;
    for (SolderControllerBase* u : fights->LiveSoldiers())
        if (u->armType == SoldierType::Hero && !u->isDie) {
            hp += std::max(0.f, u->hp);
            most += u->maxHp;
        }
    // The most the heroes stood with in this fight (one the guide lends comes in late); one
    // that falls leaves the sum.
    island_.heroHpStart = std::max(island_.heroHpStart, most);
    island_.heroHp = hp;
}

CampaignBot::Status CampaignBot::BeforeFrame() {
    if (status_ != Status::Running) return status_;
    ++frame_;
    ledger_.Look();
    if (hands_.Busy()) {
        hands_.Step();
        return status_;
    }
    if (islandDrag_.active) {
        SteerIslandDrag();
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
        Fail("nothing moved on for three minutes (island stage " + std::to_string(island_.id) + ", puzzle stage " +
             std::to_string(puzzle_.id) + ")");
        return status_;
    }
    Decide();
    hands_.Step();
    return status_;
}

void CampaignBot::Decide() {
    auto after = [&](bool acted) {
        settle_ = kSettle;
        if (acted) lastProgress_ = frame_;
    };
    // A guide's mask leaves only its own target open: the bot skips guides, as a player may, and
    // taps a guide's speech on.
    for (const char* name : {"btn_GuideSkip", "btn_OtherArea"})
        if (hands_.Click(name)) return after(true);
    // A stage in play is played out in its own mode.
    if (island_.id >= 0) {
        after(DecideIsland());
        return;
    }
    if (puzzle_.id >= 0 || VorlakStageView::Current().stageID() != -1) {
        after(DecidePuzzle());
        return;
    }
    // Pop-ups that only want to be taken.
    for (const char* name : {"btn_OpenBox", "btn_GetReword", "btn_SelAll", "btn_CloseShow"})
        if (hands_.Click(name)) return after(true);

    // The puzzle menu's hero windows cover its buttons: finish there (or close them) first.
    const VorlakUICtl* puzzleUI = VorlakUICtl::Instance.get();
    const VorlakHeroInfoWindow* puzzleInfo = VorlakHeroInfoWindow::Instance.get();
    if (puzzleUI && puzzleUI->IsPuzzleModeActive() &&
        (hands_.IsShown("btn_CloseHeroWindow") || (puzzleInfo && puzzleInfo->gameObject().activeInHierarchy()))) {
        return after(DecidePuzzleRoster() || hands_.Click("btn_HeroInfocClose") || hands_.Click("btn_CloseHeroWindow"));
    }
    const int next = PlayerDataCtl::Instance().GetNextStageID();
    // The island menu: its mode switch shows on the stage page while no window is open; with a
    // window open (a hero's details) the bot is on the menu too and finishes there.
    const WindowBase* island = WindowBase::Instance.get();
    const bool onIslandMenu = hands_.IsShown("btn_PuzzleMode") ||
                              (island && island->Tran_MainUI && island->Tran_MainUI->activeInHierarchy() &&
                               !(puzzleUI && puzzleUI->IsPuzzleModeActive()));
    const bool onPuzzleMenu = hands_.IsShown("btn_StartStage");
    if (!onIslandMenu && !onPuzzleMenu) return after(false);
    if (ChapterDone(next)) {
        // The last rewards go to the heroes before the run's figures are written.
        if (onIslandMenu && DecideRoster()) return after(true);
        if (onPuzzleMenu && rosterClicks_ <= kRosterClicks) {
            if (DecidePuzzleRoster()) return after(true);
            if (auto want = NextRosterStep(); want && !want->puzzleWindow) {
                ++rosterClicks_;
                return after(hands_.Click("btn_IslandMode"));
            }
        }
        Finish();
        return;
    }
    // Heroes come from the island mode: a puzzle run without one plays island stages until the
    // campaign has given one.
    const bool noHero = PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty();
    const bool islandNext = mode_ == Mode::Island || (mode_ == Mode::All && islandTurn_) || noHero;
    if (onPuzzleMenu) {
        if (DecidePuzzleRoster()) return after(true);
        if (islandNext) return after(hands_.Click("btn_IslandMode"));
        // Going over for the heroes counts as a roster press: a step that never lands stops.
        if (rosterClicks_ <= kRosterClicks && NextRosterStep()) {
            ++rosterClicks_;
            return after(hands_.Click("btn_IslandMode"));
        }
        rosterClicks_ = 0;
        islandTurn_ = true;
        return after(hands_.Click("btn_StartStage"));
    }
    if (DecideRoster()) return after(true);
    if (auto want = NextRosterStep(); want && want->puzzleWindow && rosterClicks_ <= kRosterClicks) {
        ++rosterClicks_;
        // A window left open here would still cover the menu on the way back.
        if (hands_.Click("btn_HeroInfocClose")) return after(true);
        return after(hands_.Click("btn_PuzzleMode"));
    }
    if (!islandNext) return after(hands_.Click("btn_PuzzleMode"));
    if (hands_.IsShown("btn_GO")) {
        rosterClicks_ = 0;
        islandTurn_ = false;
        island_ = {};
        island_.id = next;
        BeginTry(next);
        island_.heroPower = LineUpPower();
        return after(hands_.Click("btn_GO"));
    }
    return after(hands_.Click("tog_ChangeToPage3"));  // the stage page
}

// ---- the island mode

namespace {
}  // namespace

bool CampaignBot::DecideIsland() {
    const IslandStageView game = IslandStageView::Current();
    if (!game) return false;
    if (static_cast<int>(game.step()) != lastStep_) {
        lastStep_ = static_cast<int>(game.step());
        lastProgress_ = frame_;
        readySince_ = -1;
        Note("island step " + std::to_string(lastStep_));
    }
    // Whole seconds, as the clock on the screen shows them.
    if (game.step() == GameStep::BossFight) island_.timeLeft = std::max(0.0f, std::trunc(game.bossTimeLeft()));
    if (game.step() == GameStep::BossFight) ReadIslandHeroes();

    const bool won = hands_.IsShown("btn_winReturn"), lost = hands_.IsShown("btn_Lose");
    if (game.step() == GameStep::Result && (won || lost)) {
        StageResult r;
        r.mode = "island";
        r.stage = island_.id;
        r.won = won;
        r.timeLeft = won ? island_.timeLeft : 0;
        r.heroPower = island_.heroPower;
        r.heroHp = won && island_.heroHpStart > 0 ? island_.heroHp / island_.heroHpStart : 0;
        Report(r);
        const int id = island_.id;
        island_ = {};
        if (!won) return TryAgain("island", id, true) && hands_.Click("btn_Lose");
        return hands_.Click("btn_winReturn");
    }
    if (game.step() == GameStep::None && !hands_.IsShown("btn_Stop")) {
        // Back on a menu without a result: the stage never ran.
        if (frame_ - lastProgress_ > 60 * 20) Fail("island stage " + std::to_string(island_.id) + " did not start");
        return false;
    }
    for (const char* name : {"btn_OpenBox", "btn_GetReword", "btn_ConfirmYes", "btn_Boss"})
        if (hands_.Click(name)) return true;

    if (game.step() == GameStep::BossFight) {
        // Spend the energy as it comes: hero skills first (a skill the player uses late waits
        // until it has been ready a while), then soldiers.
        std::vector<std::string> presses;
        // A guide that stops the fight and points at a skill is followed by every player.
        const bool guided = engine::GameObject::Find("hand_click(Clone)") != nullptr;
        const std::optional<int> wait = guided ? std::optional<int>(0) : player_.SkillWaitFrames();
        if (wait)
            for (int k = 0; k < 5; ++k) {
                const std::string name = std::string("btn_HeroSkill(Clone)") + (k ? std::to_string(k) : "");
                engine::GameObject* button = hands_.FindControl(name);
                const StageHeroSkill* skill = button ? button->GetComponent<StageHeroSkill>() : nullptr;
                if (!skill || !skill->isSkillCanRelease) {
                    skillReadySince_[k] = -1;
                    continue;
                }
                if (skillReadySince_[k] < 0) skillReadySince_[k] = frame_;
                if (frame_ - skillReadySince_[k] >= *wait) presses.push_back(name);
            }
        for (const char* name : {"btn_CreateArmy", "btn_CreateAirForce", "btn_CreateNavy"})
            if (hands_.IsShown(name)) presses.push_back(name);
        if (presses.empty() || !Reacted()) return false;
        return hands_.Click(presses.front());
    }
    if (game.step() != GameStep::Free || game.heldBlock() || island_.failedDrops > 6) return false;
    TouchCtl* touch = TouchCtl::Instance.get();
    engine::Camera* cam = touch ? touch->TouchCamera() : nullptr;
    if (!cam) return false;
    // Each block won turns its guards into the player's soldiers: the free ones (a resource
    // block) first, then the weakest guards, so the army grows before the hard fights. A block
    // of guards lands only where the soldiers can walk to it, over the island and the blocks
    // already down; a resource block lands anywhere, but one the army touches is worth more.
    if (!game.playerIsland()) return false;
    auto order = [&](const IslandData& b) {
        const BlockData* d = BlockDatas::Instance().GetBlockDataByID(b.id);
        return std::tuple(!game.ReachesArmy(b), b.type != IslandType::Resource, d ? d->power : 0);
    };
    IslandData* pick = nullptr;
    std::vector<IslandData*> reachable;
    for (const auto& block : game.offeredBlocks())
        if (block && block->controller) {
            const bool reaches = game.ReachesArmy(*block);
            if (!reaches && block->type == IslandType::Enemy) continue;
            if (!pick || order(*block) < order(*pick)) pick = block.get();
            if (reaches) reachable.push_back(block.get());
        }
    if (!pick || !Reacted()) return false;
    // A player who does not weigh the guards takes any block the army can reach.
    if (!player_.PicksBestIslandBlock() && !reachable.empty()) pick = reachable[player_.Pick(reachable.size())];
    const engine::Vec3 s = cam->WorldToScreenPoint(pick->controller->IslandCenter());
    islandDrag_ = {true, pick->id, 0, {s.x, s.y}};
    Note("pick up island block " + std::to_string(pick->id));
    hands_.Down(islandDrag_.finger);
    return true;
}

void CampaignBot::SteerIslandDrag() {
    const IslandStageView game = IslandStageView::Current();
    TouchCtl* touch = TouchCtl::Instance.get();
    engine::Camera* cam = touch ? touch->TouchCamera() : nullptr;
    IslandController* player = game ? game.playerIsland() : nullptr;
    auto letGo = [&](bool ok) {
        Note(std::string("let go of the island block") + (ok ? "" : " (off its place)"));
        hands_.Up();
        hands_.Pause(kSettle);
        islandDrag_.active = false;
        if (!ok) ++island_.failedDrops;
    };
    ++islandDrag_.frames;
    if (islandDrag_.frames < 50) return;  // the camera turns to the placing view while a block is held
    const auto held = game ? game.heldBlock() : nullptr;
    IslandController* c = held ? held->controller.get() : nullptr;
    if (!cam || !player || !c || held->id != islandDrag_.blockID) {
        letGo(false);
        return;
    }
    // The solution place of every block is the player's island's own position.
    const engine::Vec3 want = player->transform().position(), have = c->transform().position();
    const engine::Vec3 err{want.x - have.x, 0, want.z - have.z};
    if (std::hypot(err.x, err.z) < 0.05f || islandDrag_.frames > 110) {
        letGo(islandDrag_.frames <= 110);
        return;
    }
    const auto under = DragRules::OnPlane(cam->ScreenPointToRay(islandDrag_.finger), game.heldHeight());
    if (!under) {
        letGo(false);
        return;
    }
    // At most a few units a frame, as a finger slides.
    engine::Vec3 step = err;
    const float len = std::hypot(step.x, step.z);
    if (len > 3.f) step = step * (3.f / len);
    const engine::Vec3 s = cam->WorldToScreenPoint(*under + step);
    islandDrag_.finger = {s.x, s.y};
    hands_.Move(islandDrag_.finger);
}

// ---- the puzzle mode

bool CampaignBot::DecidePuzzle() {
    const VorlakStageView game = VorlakStageView::Current();
    const VorlakFightCtl* fight = VorlakFightCtl::Instance.get();

    // The battle's report: the outcome of the stage in play.
    if (hands_.IsShown("btn_winNext") || hands_.IsShown("btn_Lose")) {
        const bool won = hands_.IsShown("btn_winNext");
        const int id = puzzle_.id;
        StageResult r;
        r.mode = "puzzle";
        r.stage = id;
        r.won = won;
        r.rounds = fight ? fight->currentRoundNum : 0;
        r.heroPower = puzzle_.heroPower;
        r.boardPercent = puzzle_.boardPercent;
        // The heroes' HP of what they went into the battle with (the board's bonus included).
        float hp = 0, most = 0;
        if (fight)
            for (const auto& h : fight->heroControllers)
                if (const VorlakFightUnitBase* u = h.get()) {
                    hp += std::max(0.f, u->hp);
                    most += u->RealMaxHp;
                }
        r.heroHp = most > 0 ? hp / most : 0;
        Report(r);
        puzzle_ = {};
        if (!won) return TryAgain("puzzle", id, false) && hands_.Click("btn_Lose");
        // Back to the menu, where the next stage's mode and the heroes are seen to.
        return hands_.Click("btn_winReturn");
    }
    for (const char* name : {"btn_OpenBox", "btn_GetReword", "btn_SelAll", "btn_CloseShow"})
        if (hands_.Click(name)) return true;
    if (!game || game.stageID() == -1) {
        if (frame_ - lastProgress_ > 60 * 20) Fail("puzzle stage " + std::to_string(puzzle_.id) + " did not start");
        return false;
    }
    if (puzzle_.id != game.stageID()) {
        puzzle_ = {};
        puzzle_.id = game.stageID();
        puzzle_.heroPower = LineUpPower();
        lastProgress_ = frame_;
        BeginTry(puzzle_.id);
    }
    const VorlakGameStpe step = game.step();
    if ((step == VorlakGameStpe::Puzzle || step == VorlakGameStpe::PuzzleComplate) && !puzzle_.fightAsked && !Reacted())
        return false;
    if (step == VorlakGameStpe::Puzzle && !puzzle_.fightAsked) {
        if (PlanPuzzleMove()) return true;
        // None of the offered blocks fits: new ones while the refresh tools last.
        if (puzzle_.failedDrops < 3 && KnapsackCtl::Instance().GetReflashBlockNum() > 0 && hands_.Click("btn_ReflashBlock")) {
            Note("refresh the offered blocks");
            return true;
        }
        // Nothing more fits: to battle.
        if (game.canStartFight() && hands_.Click("btn_StartFight")) {
            puzzle_.boardPercent = static_cast<int>(std::lround(game.boardFill() * 100));
            puzzle_.fightAsked = true;
            return true;
        }
        return false;
    }
    if (step == VorlakGameStpe::PuzzleComplate && !puzzle_.fightAsked && hands_.Click("btn_StartFight")) {
        puzzle_.boardPercent = 100;
        puzzle_.fightAsked = true;
        return true;
    }
    // The reminder window's button has the same name as the stage screen's.
    if (puzzle_.fightAsked && step != VorlakGameStpe::Fight && hands_.Click("btn_StartFight")) return true;
    return false;  // loading, flying back or fighting: wait
}

std::optional<CampaignBot::RosterStep> CampaignBot::NextRosterStep() const {
    auto& roster = PlayerHeroDataCtl::Instance();
    auto& bag = KnapsackCtl::Instance();
    const int lineUp = static_cast<int>(roster.GetBattleHeroDataItems().size());
    const bool upgrade = player_.UpgradesNow(lostLastTry_);
    for (const auto& h : roster.GetAllHeroData()) {
        const int64_t frags = bag.GetItemNum(h.itemId);
        if (!h.isHaveHero) {
            if (h.Unlock > 0 && frags >= h.Unlock) return RosterStep{h.id, "btn_img_HeroInfoAcquire", false};
        } else if (!h.isOnBattle) {
            if (lineUp < PlayerHeroDataCtl::LineUpLimit()) return RosterStep{h.id, "btn_img_HeroInfoSel", false};
        } else if (upgrade) {
            const auto up = HeroInfoWindow::UpgradeFor(h.id);
            if ((up == HeroInfoWindow::Upgrade::RiseStar && frags >= h.risingStarRequireFragmentNum) ||
                (up == HeroInfoWindow::Upgrade::LevelUp && h.heroLevelUpMode == HeroLevelUpMode::Update &&
                 bag.GetGold() >= h.levelUpRequireGold))
                return RosterStep{h.id, "btn_img_HeroInfoUpgrade", false};
            // A level cap is lifted by waiting it out (never by an advertisement).
            if (h.heroLevelUpMode == HeroLevelUpMode::NoBreakThrough && roster.GetBreakThrouchTimeSurplusTime(h.id) < 0)
                return RosterStep{h.id, "btn_img_HeroInfoBreakThrough", true};
        }
    }
    // Diamonds buy the shop's classic chest: fragments for the heroes' stars.
    const ShopWindow* shop = ShopWindow::Instance.get();
    if (bag.GetDiamond() >= (shop ? shop->classicBoxCost : kClassicChestDiamonds)) return RosterStep{0, "btn_GetClassicBox", false};
    return std::nullopt;
}

bool CampaignBot::DecideRoster() {
    if (rosterClicks_ > kRosterClicks) return false;  // presses that buy nothing: let play go on
    auto press = [&](const std::string& name) {
        if (!hands_.Click(name)) return false;
        ++rosterClicks_;
        return true;
    };
    // What the shop gives away without an advertisement.
    for (const char* name : {"btn_OpenBox", "btn_GetReword", "btn_GetRealFreeBox"})
        if (press(name)) return true;

    std::optional<RosterStep> want = NextRosterStep();
    if (want && want->puzzleWindow) want.reset();  // the puzzle menu sees to it
    HeroInfoWindow* info = HeroInfoWindow::Instance.get();
    const bool infoOpen = hands_.IsShown("btn_HeroInfocClose");
    if (want && want->hero == 0) {  // the shop's page, its chest and the price's confirmation
        if (press("btn_ConfirmYes") || press(want->button)) return true;
        if (infoOpen) return press("btn_HeroInfocClose");
        return press("tog_ChangeToPage1");
    }
    if (want) Note("roster: hero " + std::to_string(want->hero) + " " + want->button + (info ? " window on " + std::to_string(info->heroID) : ""));
    if (!want) return infoOpen && press("btn_HeroInfocClose");
    if (infoOpen && info && info->heroID == want->hero) return press(want->button);
    if (infoOpen) return press("btn_HeroInfocClose");
    if (press("btn_img_OpenHeroDetail" + std::to_string(want->hero))) return true;
    return press("tog_ChangeToPage4");  // the heroes' page
}

bool CampaignBot::DecidePuzzleRoster() {
    if (rosterClicks_ > kRosterClicks) return false;
    auto press = [&](const std::string& name) {
        if (!hands_.Click(name)) return false;
        ++rosterClicks_;
        return true;
    };
    std::optional<RosterStep> want = NextRosterStep();
    if (want && !want->puzzleWindow) want.reset();
    VorlakHeroInfoWindow* info = VorlakHeroInfoWindow::Instance.get();
    const bool infoOpen = info && info->gameObject().activeInHierarchy();
    const bool listOpen = hands_.IsShown("btn_CloseHeroWindow");
    if (!want) {
        if (infoOpen) return press("btn_HeroInfocClose");
        return listOpen && press("btn_CloseHeroWindow");
    }
    // The window pages through the owned heroes.
    if (infoOpen) return press(info->heroID == want->hero ? want->button : "btn_HeroInfoNext");
    if (listOpen) return press("btn_img_OpenHeroDetail");
    return press("btn_HeroWindowShow");
}

bool CampaignBot::PlanPuzzleMove() {
    using namespace boardcover;
    const VorlakStageView game = VorlakStageView::Current();
    VorlakCar* board = game ? game.board() : nullptr;
    if (auto* last = lastDropped_.get(); last && !last->isInCar) {
        ++puzzle_.failedDrops;
        Note("the last drop flew back");
    }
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
    std::vector<Offer> offers;
    for (int slot = 0; slot < 3; ++slot) {
        VorlakBlockPtr b = game.offeredBlock(slot);
        if (!b || !b->blockController || b->blockController->isInCar || !hands_.IsShown(BlockButton(slot))) continue;
        offers.push_back({slot, Orientations(b->itemData.id)});
    }
    if (player_.skill() != BotPlayer::Skill::Expert) {
        if (const auto p = player_.PlaceWithoutPlan(free, offers)) best = Move{p->slot, p->taps, p->at, 0, false};
    } else if (const std::vector<Placement> plan = PlanOffers(free, offers, deck, kPlanBudget); !plan.empty())
        best = Move{plan.front().slot, plan.front().taps, plan.front().at, 0, true};
    for (const Offer& offer : offers) {
        if (best || player_.skill() != BotPlayer::Skill::Expert) break;
        const int slot = offer.slot;
        for (const auto& [taps, shape] : offer.orientations) {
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
    if (!best) {
        Note("no offered block fits (" + std::to_string(free.size()) + " cells free)");
        return false;
    }
    Note("place slot " + std::to_string(best->slot) + " at " + std::to_string(best->at.first) + "," +
         std::to_string(best->at.second) + (best->keepsCover ? "" : " (the rest cannot be covered)"));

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
    drag_ = {true, best->slot, game.offeredBlock(best->slot)->id, engine::Ref<VorlakCarItem>(target), 0};
    return true;
}

void CampaignBot::SteerPuzzleDrag() {
    const VorlakStageView game = VorlakStageView::Current();
    VorlakTouchCtl* touch = VorlakTouchCtl::Instance.get();
    VorlakCameraCtl* cams = VorlakCameraCtl::Instance.get();
    engine::Camera* cam = cams ? cams->PuzzleCamera() : nullptr;
    VorlakBlockCotroller* held = game ? game.heldBlock() : nullptr;
    VorlakCarItem* target = drag_.target.get();
    auto letGo = [&](bool placedHope) {
        Note(std::string("drop the puzzle block") + (placedHope ? "" : " (off its place)"));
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
