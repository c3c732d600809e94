/*
 * Takes a battle from loading to its result. Loading is a chain of scene, enemy and heroes, each
 * step started by the callback of the one before, and it ends by calling loadFinished. StartFight
 * computes the whole battle in advance with rules::PlanBattle; the PlayBattle coroutine then acts
 * out the planned blows, while Record checks and stores what landed for DamageReport. A new load
 * and OnClearStage both raise session_, which makes callbacks of an older load give up. The
 * outcome leaves as a StageWin or StageLose event.
 */
#include "puzzle_battle/VorlakFightCtl.h"

#include <algorithm>

#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/debug/DebugTools.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerSettingsCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle_battle/VorlakBattleHud.h"
#include "puzzle_battle/VorlakFightReport.h"
#include "puzzle_battle/VorlakFightScene.h"
#include "puzzle_battle/VorlakFightUnitBase.h"

using engine::Ref;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakFightCtl);

Ref<VorlakFightCtl> VorlakFightCtl::Instance;

void VorlakFightCtl::Awake() {
    Instance = Ref<VorlakFightCtl>(this);
    VorlakGameCtl::Battle.Set(*this, *this);
}

void VorlakFightCtl::ShowReport(ReportType type) {
    if (auto* report = VorlakFightReport::Instance.get())
        report->ShowReport(type == ReportType::Win ? VorlakFightReportType::Win : VorlakFightReportType::Lose);
}

// One event shows the battle view and the later one starts the fight. StartFight shows the view
// itself too, so it also works when called without the first event.
void VorlakFightCtl::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::ClearStage, this, &VorlakFightCtl::OnClearStage);
    bus.AddListener(EventKey::VorlakAddNewBlock, this, &VorlakFightCtl::OnAddNewBlock);
    bus.AddListener(EventKey::VorlakChangeToFightSceneLoadingFinished, this, &VorlakFightCtl::StartFight);
    bus.AddListener(EventKey::VorlakChangeToFightScene, this, &VorlakFightCtl::ShowBattle);
}

void VorlakFightCtl::ShowBattle() {
    if (auto* scene = VorlakFightScene::Instance.get()) scene->ShowBattleView(true);
}

void VorlakFightCtl::OnDestroy() {
    VorlakGameCtl::Battle.Clear(*this);
    // Cleared only if it still points here, so a controller that has taken over the slot in the
    // meantime is left alone.
    if (Instance.get() == this) Instance = {};
}

int VorlakFightCtl::MaxRound() const {
    const float m = GameSettingTools::Instance().FightMaxRound();
    // The negated test sends NaN, zero and negatives to the default. Large values are capped
    // before the cast, because converting a float that does not fit an int is undefined; 30.7
    // becomes 30.
    if (!(m >= 1)) return DefaultMaxRound;
    return m > 100000 ? 100000 : static_cast<int>(m);
}

int VorlakFightCtl::BattleSpeed() const { return PlayerSettingsCtl::Instance().BattleSpeed(); }

// The setting is written first because ApplyPace reads the speed back from the settings.
void VorlakFightCtl::SetBattleSpeed(int speed) {
    PlayerSettingsCtl::Instance().SetBattleSpeed(speed);
    ApplyPace();
}

// Runs on a speed change, after the heroes have loaded and at the start of the fight, so freshly
// loaded units get the current pace as well.
void VorlakFightCtl::ApplyPace() {
    const float pace = static_cast<float>(BattleSpeed());
    if (auto* e = enemyController.get()) e->SetPace(pace);
    for (auto& h : heroControllers)
        if (h) h->SetPace(pace);
    if (auto* hud = VorlakBattleHud::Instance.get()) hud->ShowSpeed(BattleSpeed());
}

void VorlakFightCtl::InitData(int id, std::function<void(bool)> loaded) {
    InitDataWithLineUp(id, PlayerHeroDataCtl::Instance().GetBattleHeroDataItems(), std::move(loaded));
}

// Resets everything left from the previous stage before loading begins. A load still under way is
// abandoned: its callbacks no longer match session_, and its `loaded` is replaced without being
// called.
void VorlakFightCtl::InitDataWithLineUp(int id, std::vector<PlayerHeroTransData> lineUp, std::function<void(bool)> loaded) {
    StopBattle();
    ++session_;
    stageID = id;
    loadFinished = std::move(loaded);
    fighting_ = false;
    fought_ = false;
    loaded_ = false;
    skillRefreshed_ = false;
    blows_.clear();
    plan_ = {};
    enemyController = {};
    heroControllers.clear();
    CurrentAttackUnitIndex = 0;
    currentRoundNum = 0;
    playerHeroTransDatas = std::move(lineUp);
    InitFightScene();
}

void VorlakFightCtl::Fail(const std::string& why) {
    engine::Log::Error(why);
    // Moved out and cleared before the call, so the callback may start a new load without having
    // its own loadFinished wiped afterwards.
    auto done = std::move(loadFinished);
    loadFinished = {};
    if (done) done(false);
}

void VorlakFightCtl::InitFightScene() {
    const int sceneID = StageMgr::Instance().GetFightSceneID(stageID);
    VorlakFightScene* scene = VorlakFightScene::Instance.get();
    if (sceneID == -1 || !scene) {
        Fail("关卡不存在" + std::to_string(stageID));
        return;
    }
    // Whatever an earlier stage left standing (a load that failed half-way) goes first.
    scene->ClearStage();
    // Captured by the callback below; if the stage is cleared or loaded anew before the answer
    // comes, the values differ and the chain stops there.
    const int session = session_;
    scene->LoadStage(sceneID, engine::ActionT<bool>::Bind(this, "InitFightScene", [this, session](bool ok) {
        if (session != session_) return;
        if (!ok) {
            Fail("关卡不存在" + std::to_string(stageID));
            return;
        }
        LoadEnemy();
    }));
}

void VorlakFightCtl::LoadEnemy() {
    const LevelplanItem* plan = StageMgr::Instance().GetLevelplanItem(stageID);
    VorlakFightScene* scene = VorlakFightScene::Instance.get();
    if (!plan || !plan->enemyData || !scene) {
        Fail("关卡没有敌人: " + std::to_string(stageID));
        return;
    }
    const int session = session_;
    scene->LoadEnemy(*plan->enemyData, engine::ActionT<VorlakFightUnitBase*>::Bind(this, "LoadEnemy", [this, session](VorlakFightUnitBase* enemy) {
        if (session != session_) return;
        if (!enemy) {
            Fail("关卡的敌人无法加载: " + std::to_string(stageID));
            return;
        }
        enemyController = Ref<VorlakFightUnitBase>(enemy);
        // The name is stored apart from the unit, so DamageReport does not need the enemy to be
        // alive.
        if (const LevelplanItem* plan = StageMgr::Instance().GetLevelplanItem(stageID); plan && plan->enemyData)
            enemyName_ = plan->enemyData->Name;
        LoadHeros();
    }));
}

void VorlakFightCtl::LoadHeros() {
    VorlakFightScene* scene = VorlakFightScene::Instance.get();
    if (!scene) return;
    const int session = session_;
    scene->LoadHeros(playerHeroTransDatas, engine::ActionT<std::vector<VorlakFightUnitBase*>>::Bind(
        this, "LoadHeros", [this, session](std::vector<VorlakFightUnitBase*> heros) {
            if (session != session_) return;
            heroControllers.clear();
            for (VorlakFightUnitBase* h : heros) heroControllers.emplace_back(h);
            // Set before the callback runs, so a caller that asks CanStartFight or starts the
            // fight from inside it is not turned away.
            loaded_ = true;
            ApplyPace();
            auto done = std::move(loadFinished);
            loadFinished = {};
            if (done) done(true);
        }));
}

void VorlakFightCtl::OnAddNewBlock(int totalNum) {
    // The board is frozen once the fight begins; a late placement must not refill the heroes.
    if (fighting_) {
        engine::Log::Error("战斗中放置方块被忽略");
        return;
    }
    for (auto& h : heroControllers)
        if (h) h->ChangeItemNum(totalNum);
}

// Works once per loaded stage and not during a fight; InitDataWithLineUp arms it again. Heroes
// whose skill the roster does not report as unlocked, or that have no record in the line-up, are
// left as they are.
void VorlakFightCtl::RefreshHeroSkill() {
    if (skillRefreshed_ || fighting_) return;
    skillRefreshed_ = true;
    auto& roster = PlayerHeroDataCtl::Instance();
    for (auto& ref : heroControllers) {
        VorlakFightUnitBase* h = ref.get();
        if (!h || !roster.IsUnLockSkill(h->ID)) continue;
        // Units are in arrival order, the roster in level order: match by id.
        auto it = std::find_if(playerHeroTransDatas.begin(), playerHeroTransDatas.end(),
                               [h](const PlayerHeroTransData& d) { return d.id == h->ID; });
        if (it == playerHeroTransDatas.end()) continue;
        // Only this copy is marked as unlocked; the stored line-up keeps its own flag.
        PlayerHeroTransData record = *it;
        record.isUnlockSkill = true;
        h->FlashPlayerSkillData(record);
    }
}

int VorlakFightCtl::GetTotalPower() const {
    int total = 0;
    for (auto& h : heroControllers)
        if (h) total += h->Power;
    return total;
}

int VorlakFightCtl::GetEnemyPower() const {
    VorlakFightUnitBase* e = enemyController.get();
    if (!e) return 0;
    // The heroes' power formula at one star, so the two numbers compare.
    const double p = e->maxHp * 0.5 + e->AttackValue * 6.5 + e->DefenseValue * 6.5;
    // The range check keeps the cast valid and turns zero, negative, NaN or huge results into 0.
    // With 1000 HP, attack 100 and defense 50 the sum is 500 + 650 + 325 = 1475.
    return p > 0 && p < 2.0e9 ? static_cast<int>(p) : 0;
}

VorlakFightUnitBase* VorlakFightCtl::Hero(int h) const {
    if (h < 0 || h >= static_cast<int>(heroControllers.size())) return nullptr;
    return heroControllers[h].get();
}

bool VorlakFightCtl::AnyHeroStanding() const {
    for (auto& h : heroControllers)
        if (h && h->hp > 0) return true;
    return false;
}

// Stricter than StartFight, which accepts a line-up with nobody standing and settles it as a loss.
bool VorlakFightCtl::CanStartFight() const { return loaded_ && enemyController && AnyHeroStanding(); }

void VorlakFightCtl::StartFight() {
    // One battle per loaded stage, however many times the start is asked for.
    if (fighting_ || fought_ || !loaded_ || !enemyController) return;
    // The two flags end at different times: EndBattle clears fighting_, while fought_ holds until
    // the next InitDataWithLineUp and so blocks a second battle on the same stage. From here on
    // OnAddNewBlock refuses placements.
    fighting_ = true;
    fought_ = true;
    ShowBattle();
    ++battleSerial_;
    blows_.clear();
    ApplyPace();
    AudioMgr::Instance().PlayBGM(BGM::BGM_fight);
    CurrentAttackUnitIndex = 0;
    currentRoundNum = 1;
    if (auto* hud = VorlakBattleHud::Instance.get()) hud->SetRoundMessage(currentRoundNum, MaxRound());
    if (!AnyHeroStanding()) {
        // Nobody can strike: the battle is lost at once instead of running through empty rounds.
        engine::Log::Error(NoHeroTip);
        if (auto* view = VorlakGameCtl::StageView.get()) view->ShowTip(NoHeroTip);
        EndBattle(false);
        return;
    }
    // A destroyed hero goes in as an absent fighter instead of being skipped, so the heroIndex of
    // each planned blow still matches the position in heroControllers.
    std::vector<rules::Fighter> heroes;
    for (const auto& ref : heroControllers) {
        rules::Fighter gone;
        gone.present = false;
        heroes.push_back(ref ? ref->AsFighter() : gone);
    }
    plan_ = rules::PlanBattle(std::move(heroes), enemyController->AsFighter(), MaxRound());
    battle_ = StartRoutine(PlayBattle());
}

// Builds the blow from what the units hold after the strike: the attacker's damage and skill flag
// and the target's remaining HP. It must therefore run before the next strike changes them. A
// difference from the plan is only logged, and the report uses the landed values.
void VorlakFightCtl::Record(const VorlakBlow& planned, VorlakFightUnitBase& attacker, VorlakFightUnitBase& target) {
    const VorlakBlow landed{planned.round, planned.byHero, planned.heroIndex, attacker.damageValue, attacker.isSkill, target.hp};
    if (!(landed == planned)) engine::Log::Error("战斗回放与计算不符: 第 " + std::to_string(blows_.size() + 1) + " 击");
    blows_.push_back(landed);
}

// Turns a callback into something the coroutine can wait for. The flag is shared, so a callback
// that fires late, after the coroutine has ended, still writes to valid memory; one that fires
// inside start simply makes the wait pass at once.
engine::WaitUntil VorlakFightCtl::Until(const char* key, const std::function<void(engine::Action)>& start) {
    auto done = std::make_shared<bool>(false);
    start(engine::Action::Bind(this, key, [done] { *done = true; }));
    return engine::WaitUntil{[done] { return *done; }};
}

engine::Routine VorlakFightCtl::PlayBattle() {
    // The replay walks its own copy, independent of plan_, which a new load resets.
    const rules::BattlePlan plan = plan_;
    for (size_t i = 0; i < plan.blows.size(); ++i) {
        const VorlakBlow hit = plan.blows[i];
        const int h = hit.heroIndex;
        CurrentAttackUnitIndex = h;
        // StartFight has already shown round 1, so the label changes only when a blow belongs to
        // another round.
        if (hit.round != currentRoundNum) {
            currentRoundNum = hit.round;
            if (auto* hud = VorlakBattleHud::Instance.get()) hud->SetRoundMessage(currentRoundNum, MaxRound());
        }
        // The fighters of this turn; a unit destroyed meanwhile leaves the battle standing still,
        // as it did before "ClearStage" tidies up.
        const Ref<VorlakFightUnitBase> hero = h < static_cast<int>(heroControllers.size()) ? heroControllers[h] : Ref<VorlakFightUnitBase>();
        const Ref<VorlakFightUnitBase> enemy = enemyController;
        // Has to be asked again after each wait, because a unit can be destroyed while the
        // coroutine is suspended and the next step dereferences both.
        auto gone = [&hero, &enemy] { return !hero || !enemy; };
        if (gone()) co_return;
        co_await Until("HeroArrived", [&](engine::Action done) { hero->MoveToTarget(enemy->transform().position(), std::move(done)); });
        if (gone()) co_return;
        co_await Until("HeroStruck", [&](engine::Action done) { hero->AttackOrSkill(*enemy, std::move(done)); });
        if (gone()) co_return;
        Record(hit, *hero, *enemy);
        co_await Until("HeroBack", [&](engine::Action done) { hero->MoveToInitPos(std::move(done)); });
        if (i + 1 >= plan.blows.size() || plan.blows[i + 1].byHero) continue;  // beaten: no answer
        // The answer is consumed here, so one pass plays a hero's blow and the enemy's reply: for
        // hero, enemy, hero, enemy the passes start at 0 and 2. The enemy strikes the hero of this
        // pass, which relies on the plan placing each answer right after the blow it answers.
        const VorlakBlow answer = plan.blows[++i];
        if (gone()) co_return;
        co_await Until("EnemyArrived", [&](engine::Action done) { enemy->MoveToTarget(hero->transform().position(), std::move(done)); });
        if (gone()) co_return;
        co_await Until("EnemyStruck", [&](engine::Action done) { enemy->AttackOrSkill(*hero, std::move(done)); });
        if (gone()) co_return;
        Record(answer, *enemy, *hero);
        co_await Until("EnemyBack", [&](engine::Action done) { enemy->MoveToInitPos(std::move(done)); });
    }
    // Cleared before EndBattle: if a listener of the result clears the stage, StopBattle then
    // finds no routine and does not try to stop the one that is still running.
    battle_ = 0;
    // A standoff ends as the round after the last would begin.
    if (!plan.won && AnyHeroStanding()) ++currentRoundNum;
    // If the last blow of a standoff fell in round 30, currentRoundNum is now 31 while the label
    // still shows 30.
    EndBattle(plan.won);
}

void VorlakFightCtl::StopBattle() {
    if (battle_) StopRoutine(battle_);
    battle_ = 0;
}

// The result event goes out last, so its listeners already find fighting_ off and the music and
// time scale restored.
void VorlakFightCtl::EndBattle(bool won) {
    fighting_ = false;
    // Whatever path ends the battle, the puzzle music and normal time come back.
    AudioMgr::Instance().PlayBGM(BGM::BGM_block);
    engine::World::Current().time().timeScale = 1;
    if (won) EventCenter::Instance().EventTrigger(EventKey::StageWin);
    else EventCenter::Instance().EventTrigger(EventKey::StageLose);
}

// Lets go of the units without destroying them and drops a pending loadFinished uncalled. The
// recorded blows stay, but DamageReport builds its hero rows from heroControllers, so it has to be
// read before this runs.
void VorlakFightCtl::OnClearStage() {
    StopBattle();
    ++session_;
    fighting_ = false;
    loaded_ = false;
    heroControllers.clear();
    enemyController = {};
    currentRoundNum = 0;
    CurrentAttackUnitIndex = 0;
    loadFinished = {};
    // Clearing can cut a battle off before EndBattle is reached, so normal time is restored here
    // too.
    engine::World::Current().time().timeScale = 1;
}

// Makes one row per entry of heroControllers, nameless if the unit is gone, so a blow's heroIndex
// is also its row. Each blow is booked on both sides: if hero 0 deals 120 and is answered with 30,
// row 0 has 120 dealt and 30 taken, the enemy the reverse.
std::vector<VorlakUnitReport> VorlakFightCtl::DamageReport() const {
    std::vector<VorlakUnitReport> rows;
    for (const auto& ref : heroControllers) {
        VorlakUnitReport row;
        if (const VorlakFightUnitBase* h = ref.get()) {
            for (const auto& d : playerHeroTransDatas)
                if (d.id == h->ID) row.name = d.HeroName;
        }
        rows.push_back(row);
    }
    VorlakUnitReport enemy;
    enemy.name = enemyName_;
    enemy.isEnemy = true;
    for (const VorlakBlow& b : blows_) {
        if (b.heroIndex < 0 || b.heroIndex >= static_cast<int>(rows.size())) continue;
        if (b.byHero) {
            rows[b.heroIndex].dealt += b.damage;
            enemy.taken += b.damage;
        } else {
            rows[b.heroIndex].taken += b.damage;
            enemy.dealt += b.damage;
        }
    }
    // Added after the counting, so the index check above covers hero rows only and the enemy is
    // the last row.
    rows.push_back(enemy);
    return rows;
}
