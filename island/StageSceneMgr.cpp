/*
 * Publishes the scene's container holder through a static reference set on waking; a later
 * instance takes the reference over, and destroying the earlier one then leaves it alone.
 */
#include "island/StageSceneMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

QF_REGISTER_COMPONENT(StageSceneMgr);

engine::Ref<StageSceneMgr> StageSceneMgr::Instance;

void StageSceneMgr::Deserialize(engine::FieldReader& reader) {
    reader("BlocksContainer", BlocksContainer);
    reader("CarMapContainer", CarMapContainer);
}

void StageSceneMgr::Awake() { Instance = engine::Ref<StageSceneMgr>(this); }

void StageSceneMgr::OnDestroy() {
    if (Instance.get() == this || !Instance) Instance.reset();
}
