#pragma once
// The island stage's scene: its fixed anchors and containers, the tuned timings, the block appear
// places (named markers for 2 to 6 blocks), the island offset, the lift / landing and merge
// animators, the helicopter and the parachute.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "config/core/GridTools.h"

namespace engine {
class Animator;
class Transform;
}
class IslandController;

enum class CameraPosType : int32_t { Normal = 0, Special = 1 };

class StageSceneCtl : public engine::Component {
public:
    static engine::Ref<StageSceneCtl> Instance;
    // Parent of edge effects (the target island's container), when a stage scene is up.
    static engine::Transform* TargetContainer();

    // ---- scene references
    engine::Ref<engine::GameObject> BulletContainer, SceneIslandContainer, playerIslandContainer, blockIslandContainer,
        TouchIslandContainer, TouchPosContainer, TouchMove, targetIsland;
    engine::Ref<engine::Animator> moveAnimator;
    engine::Ref<engine::GameObject> islandCompose;
    engine::Ref<engine::Animator> IslandComposeAnimator;
    engine::Ref<engine::GameObject> composeIslandOld, composeIslandNew, bossIsland;
    engine::Ref<engine::GameObject> CameraHeightPos, CameraLowNormalPos, CameraLowSpecialPos;
    engine::Ref<engine::GameObject> HelicopterContainer, HelicopterStartPos, HelicopterEndPos, ParachuteContainer, ParachuteStartPos;
    engine::Ref<engine::GameObject> InitIsLandPositionBase, LaterIsLandPositionBase;

    // ---- tuned values
    float isladBlockInitScale = 0.5f;
    float PlanFlayTime = 0.5f;
    float CameraMoveTime = 1.0f;
    float ParachuteMoveTime = 0.85f;
    float FightBossIslandTime = 2.0f;
    float WarningDelay = 2.0f;
    float SwitchCameraTime = 1.0f;
    float AnnexSoldierTime = 0.2f;
    float InitSoldierDownTime = 0.2f, InitSoldierAndIsLandDownTime = 0.3f, InitSoldierAndIsLandUpTime = 0.1f;

    // ---- runtime
    std::map<std::string, engine::Vec3> islandApperPoses;
    engine::Vec3 islandOffset;
    engine::Ref<engine::GameObject> HelicopterObj;
    engine::Ref<engine::GameObject> ParachuteObj;
    CameraPosType cameraPosType = CameraPosType::Normal;

    static constexpr const char* kHelicopterPath = "prefab/Island/helicopter";
    static constexpr const char* kParachutePath = "prefab/person/parachute/parachute";
    // The marker word for a block count (2 ... 6), or "" for any other count.
    static std::string AppearWord(int blockNum);

    void LoadIslandAppearPos();
    // [Start, End] world positions per block 1 ... blockNum; none for counts outside 2 ... 6.
    std::vector<std::vector<engine::Vec3>> GetIslandAppearPos(int blockNum);
    void SetIslandOffset(engine::Vec3 off);
    void ClearScene();
    void PlayeTouchIslandUpAnimation(engine::Vec3 pos, engine::Transform& child);
    void PlayeTouchIslandDownAnimation(engine::Vec3 pos);
    void InitTouchMoveAnimation();
    void ComposeIsland(IslandController& oldIsland, const std::vector<IslandController*>& newIslands);
    // The size-weighted mean of the islands' centres.
    static engine::Vec3 WeightedCenter(const std::vector<const IslandController*>& islands);
    void ShowHelicopter();
    void DestroyHelicopter();
    void CreateParachute(engine::Vec3 target);
    void OnBalanceStop(float value);
    void SwitchCamera();
    engine::GameObject* CreatePlayer(const IntGrid& grid);
    engine::GameObject* CreatePlayer(int w, int h);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::GameObject* FindDescendant(std::string_view name) const;
    bool warnedMissingPlace_ = false;
};
