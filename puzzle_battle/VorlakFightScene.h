#pragma once
// Holds the puzzle battle's stage: loads the battle scene of a stage, places the enemy and the
// heroes on the scene's spawn points ("EnemyPos", "HeroPos1".."HeroPos5") and tears it all down
// on "ClearStage". Spawn points are looked up in every freshly loaded scene. Loads that arrive
// after the stage was cleared are thrown away.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct PlayerHeroTransData;
struct VorlakEnemyItem;
class VorlakFightUnitBase;

class VorlakFightScene : public engine::Component {
public:
    static constexpr int SpawnPointCount = 5;
    static engine::Ref<VorlakFightScene> Instance;

    engine::Ref<engine::GameObject> sceneContainer;
    // Camera and overlay of the battle side: shown from the change to the battle until the stage
    // is cleared (the board has the screen while it is built).
    engine::Ref<engine::GameObject> battleView;
    engine::Ref<engine::GameObject> sceneObj;
    std::vector<engine::Ref<engine::GameObject>> heroPos;
    engine::Ref<engine::GameObject> enemyPos;
    engine::Ref<VorlakFightUnitBase> enemyController;
    std::vector<engine::Ref<VorlakFightUnitBase>> heroControllers;

    // The callback receives whether the scene arrived.
    void LoadStage(int sceneGameItemID, engine::ActionT<bool> callback);
    // The callback receives the enemy unit, or nothing when it could not be made.
    void LoadEnemy(const VorlakEnemyItem& enemy, engine::ActionT<VorlakFightUnitBase*> callback);
    // One unit per hero, in arrival order; a hero whose template is missing is left out, and
    // heroes beyond the spawn points are not loaded.
    void LoadHeros(const std::vector<PlayerHeroTransData>& heros,
                   engine::ActionT<std::vector<VorlakFightUnitBase*>> callback);
    engine::Transform* GetEnemyPos();
    engine::Transform* GetHeroPos(int index);
    void ClearStage();
    void ShowBattleView(bool show);

    // The template of a fighter: the catalog's path, or the puzzle mode's own figure of it under
    // "Vorlak/" when there is one (heroes share their catalog entry with the island mode).
    static std::string UnitTemplatePath(int gameItemID);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FindSpawnPoints();
    void OnClearStage();
    engine::GameObject* Place(engine::GameObject* go, engine::Transform* at);

    int session_ = 0;
    std::vector<VorlakFightUnitBase*> arrivals_;
    int expected_ = 0, arrived_ = 0;
};
