/*
 * Registers the six soldier models with the component registry; their recolouring sits in the
 * header.
 */
#include "combat/SoldierModels.h"

#include "engine/core/ComponentRegistry.h"

QF_REGISTER_COMPONENT(Soldier001);
QF_REGISTER_COMPONENT(Soldier002);
QF_REGISTER_COMPONENT(Soldier003);
QF_REGISTER_COMPONENT(Soldier004);
QF_REGISTER_COMPONENT(Soldier005);
QF_REGISTER_COMPONENT(Soldier006);
