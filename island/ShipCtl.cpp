/*
 * Builds the ship under the tagged container when the component awakes, fills its chapter mounts
 * with pieces or locks, and leaves it hidden. The show and hide methods then work on that same
 * ship object and its camera, and tell the menu's background hook. Mounts found while building
 * stay in shipBlocks, where the first fill and a later unlock both look them up by the chapter's
 * ShipBlockPos. The camera pose is recorded by a frame task and written back when the ship is
 * shown without a target chapter.
 */
#include "island/ShipCtl.h"

#include <cstdio>

#include "config/stage/ChapterDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/timer/TimerTools.h"
#include "player/PlayerDataCtl.h"

QF_REGISTER_COMPONENT(ShipCtl);

using engine::GameObject;
using engine::Vec3;

engine::Ref<ShipCtl> ShipCtl::Instance;

namespace {
// Searches depth first below `t`, not `t` itself; the first match in child order wins, and null
// means there is none.
GameObject* FindBelow(const engine::Transform& t, std::string_view name) {
    for (const auto& child : t.children()) {
        if (child->name() == name) return child.get();
        if (GameObject* found = FindBelow(child->transform(), name)) return found;
    }
    return nullptr;
}
}  // namespace

std::string ShipCtl::PiecePath(int chapterID) {
    char digits[16];
    // The width pads but does not cut: 12 gives "012" and 1000 gives "1000".
    std::snprintf(digits, sizeof digits, "%03d", chapterID);
    return std::string("prefab/ship/") + digits;
}

void ShipCtl::Awake() {
    Instance = engine::Ref<ShipCtl>(this);
    gameObject().world().ForEachRoot([&](GameObject& root) {
        // A container already set in the field is kept; otherwise the first tagged root wins,
        // since later ones fail the first test.
        if (!shipShowContainer && root.CompareTag("ShipContainer")) shipShowContainer = engine::Ref<GameObject>(&root);
    });
    if (GameObject* c = shipShowContainer.get()) shipCamera = engine::Ref<engine::Camera>(c->GetComponentInChildren<engine::Camera>(true));
    else engine::Log::Error("场景里没有标记为 ShipContainer 的对象");
    // The pose is read by a frame task, not here. Until that task has run, RestoreCameraPose
    // writes the fields' initial values.
    net::quillfen::TimerTools::Instance().AddFrameTask(engine::Action::Bind(this, "shipCamera", [this] { RecordCameraPose(); }), 1);
    InitShip();
}

void ShipCtl::OnDestroy() {
    // A newer component may have taken over Instance; it is cleared only when it points here or at
    // nothing alive.
    if (Instance.get() == this || !Instance) Instance.reset();
}

void ShipCtl::RecordCameraPose() {
    engine::Camera* cam = shipCamera.get();
    if (!cam) return;
    shipCameraPos = cam->transform().position();
    shipCameraScale = cam->transform().localScale();
    shipCameraRoate = cam->transform().rotation();
}

void ShipCtl::RestoreCameraPose() {
    engine::Camera* cam = shipCamera.get();
    if (!cam) return;
    cam->transform().setPosition(shipCameraPos);
    cam->transform().setLocalScale(shipCameraScale);
    cam->transform().setRotation(shipCameraRoate);
}

GameObject* ShipCtl::PutOnMount(const std::string& mount, const std::string& path) {
    // Using find keeps an unknown mount name from adding an empty entry to the map.
    auto it = shipBlocks.find(mount);
    GameObject* m = it == shipBlocks.end() ? nullptr : it->second.get();
    if (!m) {
        engine::Log::Error("船上没有挂点 " + mount);
        return nullptr;
    }
    GameObject* piece = engine::Instantiate(path, &m->transform());
    if (!piece) {
        engine::Log::Error("找不到船块 " + path);
        return nullptr;
    }
    // The piece takes the mount's own pose, whatever offset its prefab was saved with.
    piece->transform().setLocalPosition(Vec3::Zero());
    piece->transform().setLocalScale(Vec3::One());
    piece->transform().setLocalRotation(engine::Quat::Identity());
    return piece;
}

void ShipCtl::InitShip() {
    GameObject* container = shipShowContainer.get();
    GameObject* ship = engine::Instantiate(shipBase, container ? &container->transform() : nullptr);
    if (!ship) {
        engine::Log::Error("找不到船 " + shipBase);
        return;
    }
    shipBaseObj = engine::Ref<GameObject>(ship);
    ship->transform().setLocalScale({0.8f, 0.8f, 0.8f});
    ship->transform().setLocalEulerAngles({0, 120, 0});
    // This is the world position, so the ship stands at the origin even when the container does
    // not.
    ship->transform().setPosition(Vec3::Zero());
    for (int n = 1; n <= 9; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%03dTransform", n);
        // The key is the object's full name, such as "001Transform". A mount that is not found
        // gets no entry, and PutOnMount logs it when a chapter asks for it.
        if (GameObject* m = FindBelow(ship->transform(), name)) shipBlocks[name] = engine::Ref<GameObject>(m);
    }
    for (const Chapter& chapter : ChapterDataTools::Instance().GetAllChapterInfo()) {
        if (chapter.id == 0) continue;
        PutOnMount(chapter.ShipBlockPos, PlayerDataCtl::Instance().IsPassChapter(chapter.id) ? PiecePath(chapter.id) : sceneLock);
    }
    HideShip();
}

void ShipCtl::SetShown(bool shown) {
    if (GameObject* s = shipBaseObj.get()) s->SetActive(shown);
    if (engine::Camera* cam = shipCamera.get()) cam->gameObject().SetActive(shown);
}

void ShipCtl::SwitchBackground(bool isSpace) {
    if (switchBackground.alive()) switchBackground(isSpace);
}

// The main menu's background goes off and on with the ship.
void ShipCtl::HideShip() {
    SwitchBackground(false);
    // The opening animation is a separate object from the ship, so hiding has to remove it as
    // well.
    if (GameObject* a = animShap.get()) engine::Object::Destroy(a);
    animShap.reset();
    SetShown(false);
}

void ShipCtl::ShowShip() {
    SwitchBackground(true);
    RestoreCameraPose();
    SetShown(true);
}

void ShipCtl::ShowStartShip() {
    SwitchBackground(true);
    RestoreCameraPose();
    if (engine::Camera* cam = shipCamera.get()) cam->gameObject().SetActive(true);
    GameObject* container = shipShowContainer.get();
    GameObject* show = engine::Instantiate("prefab/ship/shipOpenShow", container ? &container->transform() : nullptr);
    if (!show) return;
    // The old animation goes only once the new one exists; a failed load returns above and leaves
    // it in place.
    if (GameObject* old = animShap.get()) engine::Object::Destroy(old);
    animShap = engine::Ref<GameObject>(show);
    show->transform().setLocalPosition(Vec3::Zero());
    show->transform().setLocalScale(Vec3::One());
    show->transform().setRotation(engine::Quat::Identity());
}

// Unlike ShowShip, this leaves the camera at its current pose.
void ShipCtl::ShowShipAndMoveToTarget(int chapterID) {
    SwitchBackground(true);
    SetShown(true);
    UnlockNewBlock(chapterID);
}

void ShipCtl::UnlockNewBlock(int chapterID) {
    const Chapter* chapter = ChapterDataTools::Instance().GetChapterInfoByID(chapterID);
    if (!chapter) {
        engine::Log::Error("没有章节 " + std::to_string(chapterID));
        return;
    }
    // The mount is emptied before the new piece goes on, so the lock goes and the new piece is not
    // caught by the loop.
    auto it = shipBlocks.find(chapter->ShipBlockPos);
    if (it != shipBlocks.end())
        if (GameObject* m = it->second.get())
            for (const auto& child : m->transform().children()) engine::Object::Destroy(child.get());
    PutOnMount(chapter->ShipBlockPos, PiecePath(chapterID));
}
