#pragma once
// The ship of the stage-select screen: one deck mount per chapter, carrying the chapter's piece
// once the chapter is passed and a lock before. Built once; afterwards shown, hidden or given a
// new piece.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Delegate.h"

namespace engine {
class Camera;
}

class ShipCtl : public engine::Component {
public:
    static engine::Ref<ShipCtl> Instance;
    // The main menu's background hook: true when the ship shows (the background slides away), false
    // when it goes. The menu registers it; without a menu nothing slides.
    static inline engine::ActionT<bool> switchBackground;

    std::string block1 = "prefab/ship/001", block2 = "prefab/ship/002", block3 = "prefab/ship/003", block4 = "prefab/ship/004",
                block5 = "prefab/ship/005", block6 = "prefab/ship/006", block7 = "prefab/ship/007", block8 = "prefab/ship/008";
    std::string sceneLock = "prefab/ship/SceneLock";
    std::string shipBase = "prefab/ship/ship";
    engine::Ref<engine::GameObject> shipShowContainer;
    std::map<std::string, engine::Ref<engine::GameObject>> shipBlocks;
    engine::Ref<engine::GameObject> shipBaseObj;
    engine::Ref<engine::Camera> shipCamera;
    engine::Vec3 shipCameraPos, shipCameraScale{1, 1, 1};
    engine::Quat shipCameraRoate;
    engine::Ref<engine::GameObject> animShap;

    // "prefab/ship/" + the chapter id in three digits ("prefab/ship/001" for chapter 1).
    static std::string PiecePath(int chapterID);

    void InitShip();
    void HideShip();
    void ShowShip();
    void ShowStartShip();
    void ShowShipAndMoveToTarget(int chapterID);
    void UnlockNewBlock(int chapterID);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RecordCameraPose();
    void RestoreCameraPose();
    void SetShown(bool shown);
    static void SwitchBackground(bool isSpace);
    engine::GameObject* PutOnMount(const std::string& mount, const std::string& path);
};
