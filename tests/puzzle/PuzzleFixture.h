#pragma once
// The puzzle stage template in a 540 x 960 test world with a fresh profile in a temp folder, and
// pointer helpers that press, drag and release through the same input path as a player.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "config/puzzle/BaseBlockDataTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "framework/audio/AudioMgr.h"
#include "framework/audio/AudioTools.h"
#include "framework/core/MonoTools.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerDataTools.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakGrid.h"
#include "puzzle/VorlakBlockBagCtl.h"
#include "tests/puzzle/PuzzleResets.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakBlockItem.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle/VorlakStageSceneMgr.h"
#include "tests/puzzle/VorlakStageStandIn.h"
#include "puzzle/VorlakTotalBlockBagCtl.h"
#include "puzzle/VorlakTouchCtl.h"
#include "tests/support/TestWorld.h"

namespace puzzletest {

using engine::Vec2;
using engine::Vec3;

inline void ResetServices() {
    net::quillfen::MonoTools::ResetForTests();
    net::quillfen::TimerTools::ResetForTests();
    net::quillfen::AudioTools::ResetForTests();
    AudioMgr::ResetForTests();
    PlayerDataCtl::ResetForTests();
    PlayerHeroDataCtl::ResetForTests();
    KnapsackCtl::ResetForTests();
    VorlakBlockBagCtl::ResetForTests();
    VorlakTotalBlockBagCtl::ResetForTests();
    BlockLoader::ResetForTests();
}

// A fresh profile in a temp folder, services reset before and after.
struct ProfileFixture : ::testing::Test {
    qftest::TempDir dir;
    ProfileFixture() {
        ResetServices();
        PlayerDataTools::Instance().SetDataFolder(dir.path());
    }
    ~ProfileFixture() override { ResetServices(); }
};

struct PuzzleFixture : ProfileFixture {
    qftest::TestWorld tw;
    engine::RenderSystem& rs = engine::RenderSystem::Install(tw.world);
    engine::InputSystem& input = engine::InputSystem::Install(tw.world);
    VorlakGameCtl* game = nullptr;
    VorlakStageStandIn* view = nullptr;
    VorlakStageSceneMgr* scene = nullptr;
    Vec2 finger;
    std::vector<int> addNewBlockCounts;

    PuzzleFixture() {
        engine::Random::Seed(7);
        rs.SetScreenSize(540, 960);
        engine::GameObject* root = engine::Instantiate("Vorlak/prefab/PuzzleStage");
        EXPECT_NE(root, nullptr);
        game = root->GetComponent<VorlakGameCtl>();
        // The stand-in screen's tray: three slots under the board, where block buttons would be.
        for (int k = 0; k < 3; ++k)
            engine::GameObject::Create("TraySlot" + std::to_string(k + 1), &root->transform())
                .transform().setLocalPosition({-6.2f + 6.2f * static_cast<float>(k), 0, -15.5f});
        view = &root->AddComponent<VorlakStageStandIn>();
        scene = root->GetComponent<VorlakStageSceneMgr>();
        net::quillfen::EventCenter::Instance().AddListener(net::quillfen::EventKey::VorlakAddNewBlock, &sink,
                                                           &Sink::OnAdd);
        sink.out = &addNewBlockCounts;
        tw.Step();
    }
    ~PuzzleFixture() override {
        net::quillfen::EventCenter::Instance().RemoveListener(net::quillfen::EventKey::VorlakAddNewBlock, &sink, &Sink::OnAdd);
    }

    // Starts a stage and lets the board's cells arrive.
    void Start(int stageID) {
        game->StartStage(stageID);
        tw.Step(4);
    }

    engine::Camera& Cam() const { return *VorlakCameraCtl::Instance->PuzzleCamera(); }
    Vec2 ScreenOf(Vec3 world) const {
        Vec3 s = Cam().WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    void Push(engine::PlatformEvent::Kind kind, Vec2 p) {
        finger = p;
        input.Push(engine::PlatformEvent::Pointer(kind, 0, p.x, p.y));
        tw.Step();
    }
    void Down(Vec2 p) { Push(engine::PlatformEvent::Kind::PointerDown, p); }
    void Move(Vec2 p) { Push(engine::PlatformEvent::Kind::PointerMove, p); }
    void Up() { Push(engine::PlatformEvent::Kind::PointerUp, finger); }

    Vec2 TraySlot(int k) const {
        return ScreenOf(view->traySlots[static_cast<size_t>(k)]->transform().position());
    }
    // A short tap on a tray slot: rotates that block.
    void TapSlot(int k) {
        Down(TraySlot(k));
        Up();
    }
    // A drag that starts on a tray slot picks its block up.
    void PickFromSlot(int k) {
        Down(TraySlot(k));
        Move(TraySlot(k) + Vec2{0, -30});
    }
    // The finger point that carries the held block's centre to `centre` (x, z): the block rides
    // `fingerLift` canvas units above the finger, at its hold height.
    Vec2 FingerFor(Vec3 centre) const {
        VorlakBlockCotroller* held = game->currentSelBlock.get();
        const float y = held ? held->transform().position().y : 0.0f;
        const float lift = VorlakTouchCtl::Instance->fingerLift * static_cast<float>(rs.screenWidth()) / 1080.0f;
        return ScreenOf({centre.x, y, centre.z}) + Vec2{0, lift};
    }
    // Moves the finger so the held block's first cell hangs over `world` (x, z), then lifts it.
    void DropFirstCellOver(Vec3 world) {
        VorlakBlockCotroller* held = game->currentSelBlock.get();
        ASSERT_NE(held, nullptr);
        Vec3 first = held->GetBlockPose().front();
        Move(FingerFor(held->BlocksCenter() + Vec3{world.x - first.x, 0, world.z - first.z}));
        Up();
    }

    VorlakCar& Board() const { return *game->baseBoard.get(); }
    VorlakCarItem* Cell(int i, int j) const {
        for (const auto& c : Board().vorlakBlockItems)
            if (c && c->i == i && c->j == j) return c.get();
        return nullptr;
    }
    int Used() const { return Board().UsedCellCount(); }

private:
    struct Sink : engine::Trackable {
        std::vector<int>* out = nullptr;
        void OnAdd(int n) { out->push_back(n); }
    } sink;
};

}  // namespace puzzletest
