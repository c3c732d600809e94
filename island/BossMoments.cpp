/*
 * Adds camera shake, bursts and slow motion to the boss island's arrival and fall. BossIsland
 * calls Arrived during its rush, while the StageOver event leads to OnStageOver. That method may
 * slow the world's time scale, which LateUpdate counts down and EndSlowMotion restores. Clearing
 * the stage, disabling or destroying the component ends the slow motion early, so the world does
 * not stay slowed.
 */
#include "island/BossMoments.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/events/ReportType.h"
#include "island/BossIsland.h"
#include "island/BossIslandItem.h"
#include "island/StageFraming.h"

QF_REGISTER_COMPONENT(BossMoments);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
constexpr const char* kBurst = "prefab/Effect/shellBlast";
engine::Ref<BossMoments>& Current() {
    static engine::Ref<BossMoments> current;
    return current;
}
}  // namespace

void BossMoments::Deserialize(engine::FieldReader& r) {
    r("arrivalShake", arrivalShake); r("arrivalShakeTime", arrivalShakeTime);
    r("fallShake", fallShake); r("fallShakeTime", fallShakeTime);
    r("slowScale", slowScale); r("slowSeconds", slowSeconds); r("burstCount", burstCount);
}

void BossMoments::Awake() {
    Current() = engine::Ref<BossMoments>(this);
    EnableUpdate(100);
}

void BossMoments::OnDestroy() {
    EndSlowMotion();
    // Another live instance that has taken over the slot keeps it.
    if (Current().get() == this || !Current()) Current().reset();
}

void BossMoments::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::StageOver, this, &BossMoments::OnStageOver);
    EventCenter::Instance().AddListener(EventKey::ClearStage, this, &BossMoments::OnClearStage);
}

void BossMoments::OnDisable() {
    EndSlowMotion();
}

// Static, so the caller needs no instance; without one, or without a StageFraming, nothing
// happens.
void BossMoments::Arrived() {
    BossMoments* me = Current().get();
    StageFraming* framing = StageFraming::Instance.get();
    if (me && framing) framing->Shake(me->arrivalShake, me->arrivalShakeTime);
}

void BossMoments::OnStageOver(ReportType result) {
    StageFraming* framing = StageFraming::Instance.get();
    BossIsland* boss = BossIsland::Instance.get();
    // Only the boss's own fall: a block fight lost or a time-out has nothing to celebrate.
    if (result != ReportType::Win || !boss || !framing || framing->subject() != StageFraming::Subject::Boss) return;
    AudioMgr::Instance().PlaySE(SE::BossIslandBreak);
    framing->Shake(fallShake, fallShakeTime);
    // Bursts spread over the island's ground, a few pieces apart.
    const auto& ground = boss->normalIslandDatas;
    // With 40 pieces the step is 5, so 8 pieces are looked at. Below 8 pieces the division gives
    // 0, and the minimum of 1 keeps the loop moving.
    const size_t step = std::max<size_t>(1, ground.size() / 8);
    int made = 0;
    // Each effect counts as 8 bursts: a burstCount of 20 allows three, at 0, 8 and 16.
    for (size_t k = 0; k < ground.size() && made * 8 < burstCount; k += step)
        if (auto* piece = ground[k].get(); piece && piece->gameObject().activeInHierarchy()) {
            if (engine::GameObject* fx = engine::Instantiate(kBurst, nullptr)) {
                fx->transform().setPosition(piece->transform().position() + engine::Vec3{0, 1.0f, 0});
                fx->transform().setLocalScale(engine::Vec3{2.5f, 2.5f, 2.5f});
                ++made;
            }
        }
    engine::World& w = gameObject().world();
    // Never over a pause: slow motion starts only from normal speed.
    if (w.time().timeScale == 1.0f) {
        w.time().timeScale = slowScale;
        slowLeft_ = slowSeconds;
    }
}

void BossMoments::OnClearStage() { EndSlowMotion(); }

void BossMoments::EndSlowMotion() {
    // slowLeft_ above 0 marks a slow motion started here, so repeated calls do nothing and a time
    // scale set elsewhere is left alone.
    if (slowLeft_ <= 0) return;
    slowLeft_ = 0;
    // During shutdown there may be no current world left whose time could be restored.
    if (!engine::World::HasCurrent()) return;
    // A pause taken meanwhile (time scale 0) stays a pause.
    engine::World& w = gameObject().world();
    if (w.time().timeScale == slowScale) w.time().timeScale = 1.0f;
}

void BossMoments::LateUpdate() {
    if (slowLeft_ <= 0) return;
    // Unscaled time makes slowSeconds real seconds, not stretched by the slow motion itself.
    slowLeft_ -= gameObject().world().time().unscaledDeltaTime;
    if (slowLeft_ <= 0) {
        // EndSlowMotion returns at once when slowLeft_ is 0 or less. With 0.01 left and a frame of
        // 0.016 it would be -0.006, so a small positive value is put back to let the time scale be
        // restored.
        slowLeft_ = 0.0001f;
        EndSlowMotion();
    }
}
