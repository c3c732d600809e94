/*
 * Turns the hero-skill event into a delayed blow. The handler ignores other ids, marks the unit as
 * using its skill and books a timer task; when that fires, it strikes the monsters FightMgr lists
 * at that moment. Pending task numbers stay in skillTasks_ so that OnDestroy can cancel them.
 */
#include "combat/HeroControllerBase.h"

#include <memory>

#include "combat/FightMgr.h"
#include "combat/SoldierFSM.h"
#include "config/hero/HeroDataTools.h"
#include "config/hero/HeroSkillDataTools.h"
#include "config/rules/BattleRules.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/debug/DebugTools.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/TimerTools.h"

QF_REGISTER_COMPONENT(HeroControllerBase);
QF_REGISTER_COMPONENT(Hero001);
QF_REGISTER_COMPONENT(Hero002);
QF_REGISTER_COMPONENT(Hero003);
QF_REGISTER_COMPONENT(Hero004);
QF_REGISTER_COMPONENT(Hero005);
QF_REGISTER_COMPONENT(enemy001);
QF_REGISTER_COMPONENT(enemy002);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;

void HeroControllerBase::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::ReleaseHeroSkill, this, &HeroControllerBase::Event_ReleaseHeroSkill);
}

void HeroControllerBase::OnDestroy() {
    if (auto* timer = TimerTools::Existing())
        for (int pid : skillTasks_) timer->RemoveTimeTask(pid);
    skillTasks_.clear();
    SolderControllerBase::OnDestroy();
}

void HeroControllerBase::Event_ReleaseHeroSkill(int heroId) {
    if (heroId != ID) return;
    isSkill = true;
    // The task's number is known only after AddTimeTask returns, yet the callback needs it to
    // strike itself off the list; the shared int carries it across.
    auto pid = std::make_shared<int>(0);
    *pid = TimerTools::Instance().AddTimeTask(engine::Action::Bind(this, "skill", [this, heroId, pid] {
                                                  std::erase(skillTasks_, *pid);
                                                  ApplySkillDamage(heroId);
                                              }),
                                              0.5f, net::quillfen::TimeUnit::Second);
    if (*pid > 0) skillTasks_.push_back(*pid);
}

void HeroControllerBase::ApplySkillDamage(int heroId) {
    const HeroDataItem* hero = HeroDataTools::Instance().GetHeroDataItem(heroId);
    // A missing hero record and a missing skill record end in the same error, with no damage
    // dealt.
    const HeroSkillData* skill = hero ? HeroSkillDataTools::Instance().GetHeroSkillData(hero->skill1) : nullptr;
    if (!skill) {
        net::quillfen::DebugTools::LogError("英雄技能找不到: " + std::to_string(heroId));
        return;
    }
    FightMgr* mgr = FightMgr::Existing();
    if (!mgr) return;
    for (SolderControllerBase* monster : mgr->LiveMonsters()) {
        if (monster->isDie || !monster->isCanAttack) continue;
        // With a strike of 40 and a value1 of 1.5 the blow is 60; a monster at 50 hp ends at -10,
        // as SetHP does not clamp.
        const float damage = rules::StrikeDamage(AttackValue, monster->DefenseValue) * skill->value1;
        monster->SetHP(monster->hp - damage, true);
    }
}
