#pragma once
// Runs the puzzle battle. At stage start it has the battle scene, the enemy and the heroes of
// the battle roster loaded; while the player builds it keeps the heroes' stats in step with the
// board; on "start" it runs the turns: each standing hero runs to the enemy, strikes and runs
// back, the enemy strikes back at that hero, until the enemy falls ("StageWin"), no hero stands
// or the round limit passes ("StageLose"). The battle is computed whole at the start by the battle
// rules (config/rules) and then played back blow by blow as a routine; every blow is recorded as
// it lands, so two runs (and the plan) can be compared.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "config/rules/BattleRules.h"
#include "player/PlayerHeroTransData.h"
#include "puzzle/VorlakStageHooks.h"

class VorlakFightUnitBase;

// One strike of the battle, as it landed.
using VorlakBlow = rules::Blow;

// What one fighter dealt and took in the battle, for the report.
struct VorlakUnitReport {
    std::string name;
    bool isEnemy = false;
    float dealt = 0, taken = 0;
};

class VorlakFightCtl : public engine::Component, public IVorlakBattle {
public:
    static engine::Ref<VorlakFightCtl> Instance;
    // Shown when the line-up is empty.
    static constexpr const char* NoHeroTip = "还没有出战的猫咪英雄，先去招募吧";
    static constexpr int DefaultMaxRound = 10;

    std::vector<PlayerHeroTransData> playerHeroTransDatas;
    int stageID = -1;
    std::function<void(bool)> loadFinished;
    engine::Ref<VorlakFightUnitBase> enemyController;
    std::vector<engine::Ref<VorlakFightUnitBase>> heroControllers;
    int CurrentAttackUnitIndex = 0;
    int currentRoundNum = 0;

    // Loads the stage's battle; `loaded(true)` when everything stands, `loaded(false)` (with the
    // reason logged) when the stage has no battle scene or no enemy.
    void InitData(int stageID, std::function<void(bool)> loaded) override;
    // The same with a given line-up instead of the player's (test benches, benchmarks).
    void InitDataWithLineUp(int stageID, std::vector<PlayerHeroTransData> lineUp, std::function<void(bool)> loaded);
    // Runs once per loaded stage; also started by "VorlakChangeToFightSceneLoadingFinished".
    void StartFight();
    // Adds the exclusive bonus of heroes with an unlocked skill, once per stage.
    void RefreshHeroSkill() override;
    int GetTotalPower() const override;
    int GetEnemyPower() const override;
    void ShowReport(ReportType type) override;
    const std::vector<PlayerHeroTransData>& GetPlayerHeroTransDatas() const { return playerHeroTransDatas; }
    void InitFightScene();
    void LoadEnemy();
    void LoadHeros();

    // True when at least one hero stands ready (the fight button refuses otherwise).
    bool CanStartFight() const;
    bool IsFighting() const { return fighting_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<VorlakBlow>& blows() const { return blows_; }
    // The battle as the rules computed it when it started; the blows played back match it.
    const rules::BattlePlan& plan() const { return plan_; }
    // The heroes in attack order, then the enemy.
    std::vector<VorlakUnitReport> DamageReport() const;
    // Counts the battles started; a report grants its rewards once per battle.
    int battleSerial() const { return battleSerial_; }
    int MaxRound() const;

    // 1 or 2; kept in the player's settings. The pace changes, the battle does not.
    int BattleSpeed() const;
    void SetBattleSpeed(int speed);

    void Deserialize(engine::FieldReader& r) override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClearStage();
    void ShowBattle();
    void OnAddNewBlock(int totalNum);
    void Fail(const std::string& why);
    // Plays the plan back: each turn's hero runs up, strikes and runs back, the enemy answers.
    engine::Routine PlayBattle();
    // Starts a unit's move or strike with a callback and waits for it.
    engine::WaitUntil Until(const char* key, const std::function<void(engine::Action)>& start);
    void StopBattle();
    void EndBattle(bool won);
    void ApplyPace();
    bool AnyHeroStanding() const;
    VorlakFightUnitBase* Hero(int h) const;
    void Record(const VorlakBlow& planned, VorlakFightUnitBase& attacker, VorlakFightUnitBase& target);

    int session_ = 0;
    int battleSerial_ = 0;
    std::string enemyName_;
    bool fighting_ = false;
    bool fought_ = false;
    bool loaded_ = false;
    bool skillRefreshed_ = false;
    std::vector<VorlakBlow> blows_;
    rules::BattlePlan plan_;
    engine::RoutineId battle_ = 0;
};
