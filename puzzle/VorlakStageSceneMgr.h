#pragma once
// The puzzle scene's containers, its three block show points and the registry of the offered
// blocks, found by block id.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }
class VorlakBlockCotroller;

class VorlakStageSceneMgr : public engine::Component {
public:
    static engine::Ref<VorlakStageSceneMgr> Instance;

    engine::Ref<engine::GameObject> BlocksContainer;
    engine::Ref<engine::GameObject> CarMapContainer;
    engine::Ref<engine::GameObject> TableCloth;
    std::vector<engine::Ref<engine::GameObject>> blockShowPos;
    std::vector<engine::Ref<VorlakBlockCotroller>> currentBlocks;

    void AddVorlakBlockCotroller(VorlakBlockCotroller& block);
    void RemoveVorlakBlockCotroller(VorlakBlockCotroller& block);
    VorlakBlockCotroller* GetVorlakBlockCotroller(int id) const;
    // Every offered block appears at the first show point, whichever slot it came from.
    engine::Vec3 GetBlockStartPos(int index) const;
    void ClearVorlakBlockCotrollers();
    void ShowBlockEffect();
    // Lays the board's table picture on the table (none: the plain table top).
    void ShowTableCloth(int boardID);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClearStage() { ClearVorlakBlockCotrollers(); }
};
