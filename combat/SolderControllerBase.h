#pragma once
// One fighting unit of island mode (a soldier, a hero, a monster or a resource guard): its combat
// numbers, its side, the hit points behind its health bar, and the looks of each machine state
// (effects and animator). The unit machine (SoldierFSM) on the same object decides; this class
// shows. Units are made by UnitFactory, owned by their island, registered with FightMgr.
#include <string>
#include <vector>

#include "combat/SoldierType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "combat/IslandType.h"
#include "combat/IslandUnit.h"

struct ArmyData;
struct MonsterData;
struct PlayerHeroTransData;

namespace engine {
class Animator;
class Collider;
class HealthBar;
class NavAgent;
class Renderer;
}  // namespace engine

class SoldierFSM;

class SolderControllerBase : public engine::Component, public IslandUnit {
public:
    SolderControllerBase();

    int uid = 0;
    SoldierType armType = SoldierType::None;
    engine::Ref<engine::HealthBar> healthBar;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Animator> solderAnimator;
    // Plays the white flash of a hit (template setting; optional).
    engine::Ref<engine::Animator> hitAnimator;
    // Effect templates (resource paths) and the instance each one spawned last.
    std::string StandEffectPrefab, IdleEffectPrefab, RunEffectPrefab, AttackEffectPrefab, SkillEffectPrefab,
        DieEffectPrefab;
    engine::Ref<engine::GameObject> StandEffect, IdleEffect, RunEffect, AttackEffect, SkillEffect, DieEffect;
    bool isSkill = false;
    bool isDie = false;
    bool isCanAttack = true;
    engine::Ref<engine::GameObject> attackEffect;  // where this unit's projectiles start
    engine::Ref<engine::GameObject> hitEffect;     // where projectiles aimed at this unit land
    std::string BulletName;                        // empty: melee
    engine::Ref<engine::NavAgent> pathAgent;
    engine::Vec3 initPos;
    bool isSoldier = false;
    int ID = 0;
    float hp = 0;
    float maxHp = 0;
    float AttackValue = 0, DefenseValue = 0, AttackSpeed = 0, AttackDistance = 0, AttackScope = 0,
          CriticalChance = 0, CriticalStrikeDamage = 0, MoveSpeed = 0;
    int ChangeSoldierID = 0;
    float idleTime = 1;
    float idleRange = 0.5f;
    engine::Ref<SoldierFSM> soldierFSM;
    bool isInWarZone = false;
    engine::Ref<engine::GameObject> AStarDyanmic;
    engine::Ref<engine::Collider> soldierController;
    // Looks only: a unit that is a boss carries a crown and a bigger bar (template setting).
    bool isBoss = false;

    float HP() const { return hp; }
    // Stores the hit points (never clamped) and shows them on the bar as a whole percentage of
    // maxHp; a max of 0 or less shows an empty bar. A drop floats a damage number over the unit.
    void SetHP(float value) { SetHP(value, false); }
    // The same; a drop dealt by a hero skill floats up in gold.
    void SetHP(float value, bool fromSkill);

    // Copies the combat numbers of the record; the three overloads are the three record kinds.
    void InitSoldierData(const MonsterData* data);
    void InitSoldierData(const ArmyData* data);
    void InitSoldierData(const PlayerHeroTransData* data);
    // A fresh living state: pose "stand", flags cleared, the machine running again (revival).
    void InitAnimator();

    virtual void Stand();
    virtual void Idle();
    virtual void Run();
    virtual void Attack();
    virtual void Skill();
    virtual void Die();
    // Colours the unit for a side given as an island type (Player, Enemy or Resource).
    virtual void ChangeSolderMaterial(IslandType type);
    void DestroyEffect();

    // The stage session the unit was registered in (FightMgr), 0 before.
    int stageSession = 0;

    // IslandUnit
    int UnitUid() const override { return uid; }
    void SetInWarZone(bool inWarZone) override { isInWarZone = inWarZone; }
    void ResetSoldierPos() override;
    void CloseAStarDynamic() override;
    void OpenAStarDynamic() override;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Renderers of `renderers` that recolour for the side; the base recolours none.
    void SetRendererMaterial(size_t index, IslandType type, int model);
    void SetAllRendererMaterials(IslandType type, int model);

private:
    template <class Record>
    void InitFrom(const Record& d, SoldierType type, int id);
    engine::Ref<engine::GameObject> SpawnEffect(const std::string& prefab);
    void ApplyBarColour(bool monster);
};
