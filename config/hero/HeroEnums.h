#pragma once
// Enumerations of the hero tables (numbers bind the JSON).
#include <cstdint>

enum class HeroQuality : int32_t { A = 1, B = 2, C = 3, S = 4, SS = 5 };
enum class NotuerType : int32_t { NoReal = 0, Real = 1 };
enum class SkillType : int32_t { InitiativeSkill = 1, PassiveSkills = 2 };
enum class SkillTarget : int32_t { Enemy = 1, FriendlyForces = 2 };
