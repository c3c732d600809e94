#include "tests/island/StageHudStandIn.h"

#include "engine/core/ComponentRegistry.h"

// By name too, for a test scene that places it.
QF_REGISTER_COMPONENT(StageHudStandIn);
