/*
 * Holds a fighting unit's numbers and turns its states into looks. InitSoldierData fills it from a
 * record; then Stand, Idle, Run, Attack, Skill and Die each clear earlier effects, spawn their own
 * and drive the animator. SetHP updates the bar, the flash and the floating number together, so
 * writing hp directly skips them. Die and InitAnimator are counterparts: one takes the unit out of
 * combat, the other puts it back.
 */
#include "combat/SolderControllerBase.h"

#include <cmath>
#include <exception>

#include "combat/DamageNumber.h"
#include "combat/DestorySelf.h"
#include "combat/SolderMaterialTools.h"
#include "combat/SoldierFSM.h"
#include "config/army/ArmyData.h"
#include "config/army/MonsterData.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/BillboardRenderer.h"
#include "player/PlayerHeroTransData.h"
#include "framework/ui/SettingCtl.h"

QF_REGISTER_COMPONENT(SolderControllerBase);

namespace {
const engine::Color kDamage = engine::Color::RGBA8(255, 255, 255);
const engine::Color kSkillDamage = engine::Color::RGBA8(255, 204, 51);
const engine::Color kHeal = engine::Color::RGBA8(110, 230, 110);

// Hit points and id are left to InitFrom: hp has to go through SetHP, and the id field is spelled
// ID or id depending on the record.
template <class Record>
void CopyStats(SolderControllerBase& u, const Record& d) {
    u.AttackValue = d.AttackValue;
    u.DefenseValue = d.DefenseValue;
    u.AttackSpeed = d.AttackSpeed;
    u.AttackDistance = d.AttackDistance;
    u.AttackScope = d.AttackScope;
    u.CriticalChance = d.CriticalChance;
    u.CriticalStrikeDamage = d.CriticalStrikeDamage;
    u.MoveSpeed = d.MoveSpeed;
}
}  // namespace

SolderControllerBase::SolderControllerBase() = default;

void SolderControllerBase::Deserialize(engine::FieldReader& r) {
    r("renderers", renderers);
    r("solderAnimator", solderAnimator);
    r("hitAnimator", hitAnimator);
    r("StandEffectPrefab", StandEffectPrefab);
    r("IdleEffectPrefab", IdleEffectPrefab);
    r("RunEffectPrefab", RunEffectPrefab);
    r("AttackEffectPrefab", AttackEffectPrefab);
    r("SkillEffectPrefab", SkillEffectPrefab);
    r("DieEffectPrefab", DieEffectPrefab);
    r("attackEffect", attackEffect);
    r("hitEffect", hitEffect);
    r("BulletName", BulletName);
    r("idleTime", idleTime);
    r("idleRange", idleRange);
    r("AStarDyanmic", AStarDyanmic);
    r("soldierController", soldierController);
    r("isBoss", isBoss);
}

// Only empty references are looked up, so an animator that is already set is kept.
void SolderControllerBase::Awake() {
    auto& go = gameObject();
    if (!pathAgent) pathAgent = go.GetComponent<engine::NavAgent>();
    if (!soldierFSM) soldierFSM = go.GetComponent<SoldierFSM>();
    if (!healthBar) healthBar = go.GetComponentInChildren<engine::HealthBar>(true);
    if (!solderAnimator) solderAnimator = go.GetComponent<engine::Animator>();
    if (auto* a = AStarDyanmic.get()) a->SetActive(false);
}

// Matters above all for the skill effect: Skill moves it out to the unit's parent, so it would not
// go down with the unit's own children.
void SolderControllerBase::OnDestroy() { DestroyEffect(); }

void SolderControllerBase::SetHP(float value, bool fromSkill) {
    const float before = hp;
    hp = value;
    if (auto* bar = healthBar.get()) {
        float percent = 0;
        if (maxHp > 0 && std::isfinite(value)) {
            // Whole percent toward zero, kept in a range a float-to-int cast can hold.
            percent = std::trunc(std::clamp(value / maxHp * 100.0f, -1.0e6f, 1.0e6f));
        }
        // 37 of 120 hp is 30.83 percent and shows as 30; 0.4 of 100 shows as 0 although hp is
        // still above 0. A value that is not finite shows an empty bar.
        bar->value = percent;
    }
    const float lost = before - value;
    // A killing blow does not flash, as hp is no longer above 0.
    if (lost > 0 && hp > 0)
        if (auto* flash = hitAnimator.get(); flash && flash->isActiveAndEnabled()) flash->SetTrigger("hit");
    // A loss below 1 would print as 0, so it gets no number; 12.7 prints as 12. The cap keeps the
    // cast to int in range.
    if (lost >= 1 && gameObject().activeInHierarchy() && maxHp > 0) {
        const float scale = transform().lossyScale().y;
        DamageNumber::Spawn(transform().position() + engine::Vec3{0, 2.0f * scale + 0.3f, 0},
                            static_cast<int>(std::min(lost, 1.0e6f)), fromSkill ? kSkillDamage : kDamage);
    }
    // `before > 0` keeps a revival silent: going from 0 to 100 floats nothing, while 40 to 100
    // floats a 60.
    if (lost <= -1 && gameObject().activeInHierarchy() && maxHp > 0 && before > 0) {
        const float scale = transform().lossyScale().y;
        DamageNumber::Spawn(transform().position() + engine::Vec3{0, 2.0f * scale + 0.3f, 0}, static_cast<int>(std::min(-lost, 1.0e6f)), kHeal);
    }
}

void SolderControllerBase::ApplyBarColour(bool monster) {
    // The scene's colours, shared with the puzzle battle: a glance tells the sides apart.
    if (auto* bar = healthBar.get()) {
        bar->color = SettingCtl::BarValue(monster);
        bar->backColor = SettingCtl::BarBack(monster);
    }
}

template <class Record>
void SolderControllerBase::InitFrom(const Record& d, SoldierType type, int id) {
    armType = type;
    isSoldier = type != SoldierType::Monster;
    ID = id;
    // The bar starts full: the max is there before the setter runs.
    maxHp = d.HP;
    // Setting hp first makes the setter see no change. Otherwise a unit at 20 given a record of
    // 100 would float a heal of 80.
    hp = d.HP;
    SetHP(d.HP);
    CopyStats(*this, d);
    ApplyBarColour(!isSoldier);
}

void SolderControllerBase::InitSoldierData(const MonsterData* d) {
    if (!d) return;
    InitFrom(*d, SoldierType::Monster, d->ID);
    ChangeSoldierID = d->ChangeSoldierID;
}

void SolderControllerBase::InitSoldierData(const ArmyData* d) {
    if (d) InitFrom(*d, SoldierType::Soldier, d->ID);
}

void SolderControllerBase::InitSoldierData(const PlayerHeroTransData* d) {
    if (d) InitFrom(*d, SoldierType::Hero, d->id);
}

// Switches back on what Die switched off but leaves hp alone, so a revival needs SetHP as well.
void SolderControllerBase::InitAnimator() {
    if (auto* a = solderAnimator.get()) {
        a->SetBool("run", false);
        a->ResetTrigger("idle");
        if (a->HasState("stand")) a->Play("stand", 0);
        a->Evaluate(0);
    }
    isDie = false;
    isCanAttack = true;
    if (auto* fsm = soldierFSM.get()) fsm->setEnabled(true);
    if (auto* o = AStarDyanmic.get()) o->SetActive(false);
    if (auto* c = soldierController.get()) c->setEnabled(true);
}

engine::Ref<engine::GameObject> SolderControllerBase::SpawnEffect(const std::string& prefab) {
    if (prefab.empty()) return {};
    return engine::Ref<engine::GameObject>(engine::Instantiate(prefab, &transform()));
}

void SolderControllerBase::DestroyEffect() {
    // Attack effects are left out: they are short and remove themselves.
    for (auto* effect : {&StandEffect, &IdleEffect, &RunEffect, &SkillEffect, &DieEffect}) {
        engine::GameObject* go = effect->get();
        if (!go) continue;
        // An effect that removes itself is left to finish. Its reference is kept too, until the
        // next spawn overwrites it.
        if (go->GetComponent<DestorySelf>()) continue;
        engine::Object::Destroy(go);
        effect->reset();
    }
}

// The one state without an isDie check, so it also applies to a dead unit.
void SolderControllerBase::Stand() {
    DestroyEffect();
    StandEffect = SpawnEffect(StandEffectPrefab);
    if (auto* a = solderAnimator.get()) a->SetBool("run", false);
}

void SolderControllerBase::Idle() {
    if (isDie) return;
    DestroyEffect();
    IdleEffect = SpawnEffect(IdleEffectPrefab);
    if (auto* a = solderAnimator.get()) a->SetTrigger("idle");
}

void SolderControllerBase::Run() {
    if (isDie) return;
    DestroyEffect();
    RunEffect = SpawnEffect(RunEffectPrefab);
    if (auto* a = solderAnimator.get()) a->SetBool("run", true);
}

void SolderControllerBase::Attack() {
    if (isDie) return;
    // An exception thrown while spawning or animating is logged and stops here, so it does not
    // unwind into the caller.
    try {
        DestroyEffect();
        AttackEffect = SpawnEffect(AttackEffectPrefab);
        if (auto* a = solderAnimator.get()) {
            a->SetBool("run", false);
            a->SetTrigger("attack");
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("攻击错误") + e.what());
    }
}

void SolderControllerBase::Skill() {
    if (isDie) return;
    DestroyEffect();
    // Spawned under the unit first, then moved to the unit's parent. The reference stays, so the
    // next DestroyEffect still destroys it unless it removes itself.
    SkillEffect = SpawnEffect(SkillEffectPrefab);
    // The effect stays where the skill was released, whatever the unit does next.
    if (auto* fx = SkillEffect.get()) fx->transform().SetParent(transform().parent(), true);
    if (auto* a = solderAnimator.get()) {
        a->SetTrigger("skill");
        a->SetBool("run", false);
    }
}

void SolderControllerBase::Die() {
    if (isDie) return;
    // This alone takes the unit out of FindTarget and the hero skill's blow; isDie is tested in
    // this method but not set.
    isCanAttack = false;
    DestroyEffect();
    DieEffect = SpawnEffect(DieEffectPrefab);
    if (auto* a = solderAnimator.get()) a->SetTrigger("die");
    if (auto* o = AStarDyanmic.get()) o->SetActive(false);
    if (auto* c = soldierController.get()) c->setEnabled(false);
}

void SolderControllerBase::ChangeSolderMaterial(IslandType) {}

// `index` counts from 0 while the message counts from 1: index 2 with two renderers reports number
// 3.
void SolderControllerBase::SetRendererMaterial(size_t index, IslandType type, int model) {
    if (index >= renderers.size()) {
        engine::Log::Error(gameObject().name() + ": 没有第 " + std::to_string(index + 1) + " 个可换色的模型");
        return;
    }
    auto* r = renderers[index].get();
    auto m = SolderMaterialTools::Instance().GetMaterial(model, type);
    if (r && m) r->setSharedMaterial(std::move(m));
}

void SolderControllerBase::SetAllRendererMaterials(IslandType type, int model) {
    auto m = SolderMaterialTools::Instance().GetMaterial(model, type);
    if (!m) return;
    // One material serves the whole set, so it is passed to each renderer without being moved
    // away.
    for (const auto& ref : renderers)
        if (auto* r = ref.get()) r->setSharedMaterial(m);
}

void SolderControllerBase::ResetSoldierPos() {
    // Flattens the stored position itself, so later resets also land at height 0 relative to the
    // parent.
    initPos.y = 0;
    transform().setLocalPosition(initPos);
}

void SolderControllerBase::CloseAStarDynamic() {
    if (auto* o = AStarDyanmic.get()) o->SetActive(false);
}

void SolderControllerBase::OpenAStarDynamic() {
    // Units never carve their own obstacle into the path-finding grid: the child stays off.
    if (auto* o = AStarDyanmic.get()) o->SetActive(false);
}
