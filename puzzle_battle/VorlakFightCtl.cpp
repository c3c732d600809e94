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

template <class F>
engine::Action VorlakFightCtl::Step(const char* key, F&& f) {
    const int session = session_;
    return engine::Action::Bind(this, key, [this, session, f = std::forward<F>(f)] {
        if (session != session_ || !fighting_) return;
        f();
    });
}

void VorlakFightCtl::Awake() {
    Instance = Ref<VorlakFightCtl>(this);
    VorlakGameCtl::Battle.Set(*this, *this);
}

void VorlakFightCtl::ShowReport(ReportType type) {
    if (auto* report = VorlakFightReport::Instance.get())
        report->ShowReport(type == ReportType::Win ? VorlakFightReportType::Win : VorlakFightReportType::Lose);
}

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
    if (Instance.get() == this) Instance = {};
}

int VorlakFightCtl::MaxRound() const {
    const float m = GameSettingTools::Instance().FightMaxRound();
    if (!(m >= 1)) return DefaultMaxRound;
    return m > 100000 ? 100000 : static_cast<int>(m);
}

int VorlakFightCtl::BattleSpeed() const { return PlayerSettingsCtl::Instance().BattleSpeed(); }

void VorlakFightCtl::SetBattleSpeed(int speed) {
    PlayerSettingsCtl::Instance().SetBattleSpeed(speed);
    ApplyPace();
}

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

void VorlakFightCtl::InitDataWithLineUp(int id, std::vector<PlayerHeroTransData> lineUp, std::function<void(bool)> loaded) {
    ++session_;
    stageID = id;
    loadFinished = std::move(loaded);
    fighting_ = false;
    fought_ = false;
    loaded_ = false;
    skillRefreshed_ = false;
    blows_.clear();
    enemyController = {};
    heroControllers.clear();
    CurrentAttackUnitIndex = 0;
    currentRoundNum = 0;
    playerHeroTransDatas = std::move(lineUp);
    InitFightScene();
}

void VorlakFightCtl::Fail(const std::string& why) {
    engine::Log::Error(why);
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

bool VorlakFightCtl::CanStartFight() const { return loaded_ && enemyController && AnyHeroStanding(); }

void VorlakFightCtl::StartFight() {
    // One battle per loaded stage, however many times the start is asked for.
    if (fighting_ || fought_ || !loaded_ || !enemyController) return;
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
    if (!Hero(0) || !(Hero(0)->hp > 0)) {
        NextAttacker();
        return;
    }
    Fight(0);
}

void VorlakFightCtl::Record(bool byHero, int h, VorlakFightUnitBase& attacker, VorlakFightUnitBase& target) {
    blows_.push_back(VorlakBlow{currentRoundNum, byHero, h, attacker.damageValue, attacker.isSkill, target.hp});
}

void VorlakFightCtl::Fight(int h) {
    CurrentAttackUnitIndex = h;
    VorlakFightUnitBase* hero = Hero(h);
    VorlakFightUnitBase* enemy = enemyController.get();
    if (!hero || !enemy) return;
    hero->MoveToTarget(enemy->transform().position(), Step("HeroArrived", [this, h] {
        VorlakFightUnitBase* hero = Hero(h);
        VorlakFightUnitBase* enemy = enemyController.get();
        if (!hero || !enemy) return;
        hero->AttackOrSkill(*enemy, Step("HeroStruck", [this, h] {
            VorlakFightUnitBase* hero = Hero(h);
            VorlakFightUnitBase* enemy = enemyController.get();
            if (!hero || !enemy) return;
            Record(true, h, *hero, *enemy);
            const bool beaten = enemy->hp <= 0;
            hero->MoveToInitPos(Step("HeroBack", [this, h, beaten] {
                if (beaten) {
                    EndTurn(VorlakFightStep::Win);
                    return;
                }
                VorlakFightUnitBase* hero = Hero(h);
                VorlakFightUnitBase* enemy = enemyController.get();
                if (!hero || !enemy) return;
                enemy->MoveToTarget(hero->transform().position(), Step("EnemyArrived", [this, h] {
                    VorlakFightUnitBase* hero = Hero(h);
                    VorlakFightUnitBase* enemy = enemyController.get();
                    if (!hero || !enemy) return;
                    enemy->AttackOrSkill(*hero, Step("EnemyStruck", [this, h] {
                        VorlakFightUnitBase* hero = Hero(h);
                        VorlakFightUnitBase* enemy = enemyController.get();
                        if (!hero || !enemy) return;
                        Record(false, h, *enemy, *hero);
                        const bool fallen = hero->hp < 0;
                        enemy->MoveToInitPos(Step("EnemyBack", [this, fallen] {
                            if (fallen && !AnyHeroStanding()) EndTurn(VorlakFightStep::Lose);
                            else EndTurn(VorlakFightStep::Normal);
                        }));
                    }));
                }));
            }));
        }));
    }));
}

void VorlakFightCtl::EndTurn(VorlakFightStep step) {
    switch (step) {
        case VorlakFightStep::Win: EndBattle(true); return;
        case VorlakFightStep::Lose: EndBattle(false); return;
        case VorlakFightStep::Normal: NextAttacker(); return;
    }
}

void VorlakFightCtl::NextAttacker() {
    const int count = static_cast<int>(heroControllers.size());
    // Every pass either finds a standing hero or ends the battle, so this never spins.
    if (count == 0 || !AnyHeroStanding()) {
        EndBattle(false);
        return;
    }
    while (true) {
        ++CurrentAttackUnitIndex;
        if (CurrentAttackUnitIndex >= count) {
            ++currentRoundNum;
            CurrentAttackUnitIndex = 0;
            // The limit first, so the label never shows a round that is not played.
            if (currentRoundNum > MaxRound()) {
                EndBattle(false);
                return;
            }
            if (auto* hud = VorlakBattleHud::Instance.get()) hud->SetRoundMessage(currentRoundNum, MaxRound());
        }
        VorlakFightUnitBase* h = Hero(CurrentAttackUnitIndex);
        if (h && h->hp > 0) break;
    }
    Fight(CurrentAttackUnitIndex);
}

void VorlakFightCtl::EndBattle(bool won) {
    fighting_ = false;
    // Whatever path ends the battle, the puzzle music and normal time come back.
    AudioMgr::Instance().PlayBGM(BGM::BGM_block);
    engine::World::Current().time().timeScale = 1;
    if (won) EventCenter::Instance().EventTrigger(EventKey::StageWin);
    else EventCenter::Instance().EventTrigger(EventKey::StageLose);
}

void VorlakFightCtl::OnClearStage() {
    ++session_;
    fighting_ = false;
    loaded_ = false;
    heroControllers.clear();
    enemyController = {};
    currentRoundNum = 0;
    CurrentAttackUnitIndex = 0;
    loadFinished = {};
    engine::World::Current().time().timeScale = 1;
}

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
    rows.push_back(enemy);
    return rows;
}
