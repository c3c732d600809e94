#pragma once
// The game scene headless with the real stage flow, driven through the same pointer path as a
// player: presses, moves and releases pushed into the input system, frames stepped with a fake
// clock. Records what the stage publishes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat/SoldierFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/settings/GameSettingTools.h"
#include "engine/core/Trackable.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/DragRules.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"
#include "tests/island/StageHudStandIn.h"
#include "island/StageSceneCtl.h"
#include "island/TouchCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerDataTools.h"
#include "tests/player/PlayerResets.h"
#include "tests/support/TestWorld.h"

namespace qftest {

class StageEvents : public engine::Trackable {
public:
    StageEvents() {
        using net::quillfen::EventKey;
        auto& bus = net::quillfen::EventCenter::Instance();
        for (auto key : {EventKey::StageLoadFinished, EventKey::IslandMoveToTarget, EventKey::TouchSelectIsland,
                         EventKey::TouchUnSelectIsland, EventKey::StartChallangeBoss, EventKey::BegainBossFight,
                         EventKey::ClearStage, EventKey::ComposeIsland}) {
            const std::string name(key.name);
            bus.AddListener(key, engine::Action::Bind(this, name, [this, name] { seen.push_back(name); }));
        }
        bus.AddListener(EventKey::StageOver, engine::Delegate<void(ReportType)>::Bind(this, "over", [this](ReportType r) {
                            seen.push_back("StageOver:" + std::to_string(static_cast<int>(r)));
                        }));
        bus.AddListener(EventKey::FightingWin, engine::Delegate<void(int)>::Bind(this, "won", [this](int id) {
                            seen.push_back("FightingWin:" + std::to_string(id));
                        }));
        bus.AddListener(EventKey::AddANewBlockSuccess, engine::Delegate<void(std::shared_ptr<IslandData>)>::Bind(this, "add", [this](std::shared_ptr<IslandData> d) {
                            seen.push_back("AddANewBlockSuccess:" + std::to_string(d ? d->id : 0));
                        }));
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& s : seen) n += s == what ? 1 : 0;
        return n;
    }
    std::vector<std::string> seen;
};

class StageFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerDataTools::Instance().SetDataFolder(saves.path());
        // Pointer input as the executable installs it; nothing is drawn (the cameras still
        // answer for a 540 x 960 screen).
        engine::InputSystem::Install(tw.world);
        ASSERT_TRUE(tw.world.LoadSceneImmediate("GameScene"));
        // The stand-in plays the HUD's part at once (balance, warning) and stands in front of it.
        engine::GameObject::Create("StageHudStandIn").AddComponent<StageHudStandIn>();
        game = GameCtl::Instance.get();
        scene = StageSceneCtl::Instance.get();
        hud = dynamic_cast<StageHudStandIn*>(StageHud::Current());
        ASSERT_TRUE(game && scene && hud);
        ASSERT_TRUE(TouchCtl::Instance && TouchCtl::Instance->TouchCamera());
        camera = TouchCtl::Instance->TouchCamera();
        hud->goOn = false;  // tests decide what comes after a result
        // The game opens on the main menu; here the stage window's "go" is the test's.
        tw.Step();
        if (game->currentGameStep == GameStep::None) ASSERT_TRUE(game->StartStage());
    }

    void StepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !done(); ++i) tw.Step();
        ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
    }
    // The stage has loaded, the army came down and the blocks lie at their resting places.
    void WaitForPlacing() {
        StepUntil([&] { return events.Count("IslandMoveToTarget") > 0; });
        tw.Step(2);
    }

    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        const engine::Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Push(engine::PlatformEvent::Kind kind, engine::Vec2 at, int finger = 0) {
        engine::InputSystem::Current()->Push(engine::PlatformEvent::Pointer(kind, finger, at.x, at.y));
    }
    // Presses on the block, drags it so that it snaps at (ir, jr) from its solution place and
    // releases there, in `steps` moves.
    void DragBlock(const IslandData& block, int ir, int jr, int steps = 8) {
        IslandController* c = block.controller.get();
        ASSERT_NE(c, nullptr);
        engine::Vec2 at = ScreenOf(c->IslandCenter());
        Push(engine::PlatformEvent::Kind::PointerDown, at);
        tw.StepSeconds(0.8);  // the camera pans to its placing view while a block is held
        ASSERT_EQ(game->touchIsland.get(), &block) << "the press did not lift block " << block.id;
        IslandController* p = game->GetPlayerIslandController();
        const engine::Vec3 want = p->transform().position() + engine::Vec3{2.0f * jr, 0, 2.0f * ir};
        const engine::Vec3 delta = want - c->transform().position();
        const auto from = DragRules::OnPlane(camera->ScreenPointToRay(at), game->heldHeight);
        ASSERT_TRUE(from);
        const engine::Vec2 end = ScreenOf(*from + engine::Vec3{delta.x, 0, delta.z});
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            Push(engine::PlatformEvent::Kind::PointerMove, {at.x + (end.x - at.x) * t, at.y + (end.y - at.y) * t});
            tw.Step();
        }
        Push(engine::PlatformEvent::Kind::PointerUp, end);
        tw.Step(2);

    }
    // Drags every loose block onto its place and waits for each landing.
    void PlaceAllBlocks() {
        const auto blocks = game->islandBlocks;
        for (const auto& b : blocks) {
            StepUntil([&] { return game->currentGameStep == GameStep::Free && !game->touchIsland; });
            DragBlock(*b, 0, 0);
            StepUntil([&] { return !game->touchIsland; });
        }
    }

    // Steps until the stage is over, spending the boss fight's energy on recruits the way a
    // player does with the recruit buttons: energy starts at the setting, grows one a second up
    // to its cap, and the dearest soldier that is off its cool-down and affordable is taken.
    void PlayToResult(int maxSeconds = 240) {
        const GameSetting& g = GameSettingTools::Instance().gameSetting();
        float energy = -1, sinceStep = 0;
        std::map<int, float> ready;  // army id -> seconds until it can be recruited again
        const int frames = maxSeconds * 60;
        for (int f = 0; f < frames && events.Count("StageOver:1") + events.Count("StageOver:2") == 0; ++f) {
            tw.Step();
            if (game->currentGameStep != GameStep::BossFight || events.Count("BegainBossFight") == 0) continue;
            if (energy < 0) energy = g.BossFightInitEnergy;
            sinceStep += 1.0f / 60;
            if (sinceStep >= g.BossFightRecoveryStep && energy < g.BossFightMaxPower) {
                energy += 1;
                sinceStep = 0;
            }
            for (auto& [id, t] : ready) t -= 1.0f / 60;
            for (int id : {1003, 1002, 1001}) {
                const ArmyData* a = ArmyDatas::Instance().GetSoldier(id);
                if (!a || energy < a->RecruitPay || ready[id] > 0) continue;
                if (SoldierFactory::Instance().CreateSoldier(id)) {
                    energy -= a->RecruitPay;
                    ready[id] = a->RecruitTime;
                }
            }
        }
    }

    TempDir saves;
    TestWorld tw;
    StageEvents events;
    GameCtl* game = nullptr;
    engine::Camera* camera = nullptr;
    StageSceneCtl* scene = nullptr;
    StageHudStandIn* hud = nullptr;
};

}  // namespace qftest
