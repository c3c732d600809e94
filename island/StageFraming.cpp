#include "island/StageFraming.h"

#include <algorithm>
#include <cmath>

#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/BossIsland.h"
#include "island/BossIslandItem.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"
#include "island/IslandItem.h"

QF_REGISTER_COMPONENT(StageFraming);

using engine::Quat;
using engine::Vec3;

engine::Ref<StageFraming> StageFraming::Instance;

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kCellHalf = 1.0f;  // island cells are 2 units wide

void AddCells(const IslandController& c, Vec3 shift, std::vector<Vec3>& out) {
    for (const auto& r : c.islandItems)
        if (IslandItem* item = r.get(); item && item->gameObject().activeInHierarchy()) {
            const Vec3 p = item->transform().position() + shift;
            for (float dx : {-kCellHalf, kCellHalf})
                for (float dz : {-kCellHalf, kCellHalf}) out.push_back(p + Vec3{dx, 0, dz});
        }
}
}  // namespace

void StageFraming::Deserialize(engine::FieldReader& r) {
    r("margin", margin); r("bossMargin", bossMargin); r("placingTop", placingTop); r("placingBottom", placingBottom);
    r("fightTop", fightTop); r("fightBottom", fightBottom); r("bossTop", bossTop); r("bossBottom", bossBottom);
    r("fightMinWidth", fightMinWidth); r("placingMinWidth", placingMinWidth); r("easing", easing);
}

void StageFraming::Awake() {
    Instance = engine::Ref<StageFraming>(this);
    EnableUpdate(100);  // after the camera rig has written its pose
}

void StageFraming::OnDestroy() {
    if (Instance.get() == this || !Instance) Instance.reset();
}

void StageFraming::Shake(float strength, float seconds) {
    if (seconds <= 0 || strength <= 0) return;
    shakeStrength_ = std::max(strength, shakeStrength_ * (shakeTotal_ > 0 ? shakeLeft_ / shakeTotal_ : 0.0f));
    shakeLeft_ = shakeTotal_ = seconds;
}

Vec3 StageFraming::FitPosition(const std::vector<Vec3>& points, Quat rotation, float fovDeg, float aspect, float margin,
                               float top, float bottom, float minWidth) {
    const Vec3 r = rotation * Vec3::Right(), u = rotation * Vec3::Up(), f = rotation * Vec3::Forward();
    if (points.empty()) return {};
    const float tanV = std::tan(0.5f * fovDeg * kDegToRad);
    const float kx = std::max(1e-3f, tanV * aspect * (1.0f - 2.0f * margin));
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f, zSum = 0;
    for (Vec3 p : points) {
        const float x = Vec3::Dot(p, r), y = Vec3::Dot(p, u);
        x0 = std::min(x0, x); x1 = std::max(x1, x);
        y0 = std::min(y0, y); y1 = std::max(y1, y);
        zSum += Vec3::Dot(p, f);
    }
    const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
    const float zMean = zSum / static_cast<float>(points.size());
    // Far enough back that every point is inside the width (nearer points look wider)...
    float pz = zMean - 0.5f * minWidth / kx;
    for (Vec3 p : points) pz = std::min(pz, Vec3::Dot(p, f) - std::abs(Vec3::Dot(p, r) - cx) / kx);
    // ...and that the subjects' height fits the band between the HUD above and below.
    const float band = std::max(0.05f, bottom - top);
    pz = std::min(pz, zMean - 0.5f * (y1 - y0) / (band * tanV));
    // Centre the band: its middle lies `yc` of the half-height above the screen's middle.
    const float yc = 1.0f - (top + bottom);
    const float py = cy - yc * tanV * (zMean - pz);
    Vec3 at = r * cx + u * py + f * pz;
    // That fit is made at the subject's mean depth. A deep subject (its near end much nearer than
    // the rest) can still run out of the band there: then the camera backs off, re-centring on the
    // band, until every point is in.
    for (int pass = 0; pass < 8; ++pass) {
        float ya = 1e30f, yb = -1e30f, xo = 0, depth = 0;
        for (Vec3 p : points) {
            const Vec3 d = p - at;
            const float z = std::max(0.1f, Vec3::Dot(d, f));
            const float y = Vec3::Dot(d, u) / (z * tanV);
            ya = std::min(ya, y); yb = std::max(yb, y);
            xo = std::max(xo, std::abs(Vec3::Dot(d, r)) / (z * kx));
            depth += z;
        }
        depth /= static_cast<float>(points.size());
        const float over = std::max({xo, (yc - ya) / band, (yb - yc) / band});
        if (over <= 1.0f + 1e-3f) break;
        at = at + u * ((0.5f * (ya + yb) - yc) * depth * tanV) - f * (depth * (over - 1.0f));
    }
    return at;
}

StageFraming::Subject StageFraming::Choose(std::vector<Vec3>& points) const {
    GameCtl* game = GameCtl::Instance.get();
    if (!game || !game->playerIsland || !game->targetIsland) return Subject::None;
    IslandController* player = game->playerIsland->controller.get();
    IslandController* target = game->targetIsland->controller.get();
    if (!player || !target) return Subject::None;
    switch (game->currentGameStep) {
        case GameStep::None:
        case GameStep::Lash:
            return Subject::None;
        case GameStep::Result:
            return subject_;  // the last shot stays under the report
        case GameStep::BossFight: {
            AddCells(*player, {}, points);
            if (BossIsland* boss = BossIsland::Instance.get())
                for (const auto* list : {&boss->normalIslandDatas, &boss->breakableIslandItems})
                    for (const auto& item : *list)
                        if (auto* it = item.get(); it && it->gameObject().activeInHierarchy()) points.push_back(it->transform().position());
            return Subject::Boss;
        }
        case GameStep::Fight: {
            // The fight is on the player's ground and the blocks placed on the target: only the
            // units there count (the guards of blocks still out at sea wait where they are).
            std::vector<Vec3> ground;
            AddCells(*player, {}, ground);
            for (const auto& b : game->rangeIslandBlocks)
                if (IslandController* c = b ? b->controller.get() : nullptr) AddCells(*c, {}, ground);
            float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
            for (Vec3 p : ground) {
                x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
                z0 = std::min(z0, p.z); z1 = std::max(z1, p.z);
            }
            auto addUnit = [&](SolderControllerBase* s) {
                if (!s || s->isDie) return;
                const Vec3 p = s->transform().position();
                if (p.x >= x0 - 1 && p.x <= x1 + 1 && p.z >= z0 - 1 && p.z <= z1 + 1) points.push_back(p);
            };
            if (FightMgr* fm = FightMgr::Existing()) {
                for (auto* s : fm->LiveSoldiers()) addUnit(s);
                for (auto* s : fm->LiveMonsters()) addUnit(s);
            }
            if (points.empty()) points = ground;
            return Subject::Fight;
        }
        default:
            break;
    }
    // Placing: the target (with the player's ground on it) and every block at its resting place,
    // so a block that flies in or flies back never pulls the camera about.
    AddCells(*target, {}, points);
    AddCells(*player, {}, points);
    for (const auto& b : game->freeIslandBlocks) {
        IslandController* c = b ? b->controller.get() : nullptr;
        if (!c || b == game->touchIsland) continue;
        AddCells(*c, b->initPos - c->transform().position(), points);
    }
    return Subject::Placing;
}

void StageFraming::OnEnable() {
    auto& bus = net::quillfen::EventCenter::Instance();
    bus.AddListener(net::quillfen::EventKey::BalanceStop, this, &StageFraming::OnBalanceStop);
    bus.AddListener(net::quillfen::EventKey::ClearStage, this, &StageFraming::OnClearStage);
}

void StageFraming::OnBalanceStop(float) { placing_ = true; }

void StageFraming::OnClearStage() {
    placing_ = false;
    subject_ = Subject::None;
    at_.reset();
    shakeLeft_ = 0;
}

void StageFraming::LateUpdate() {
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float dt = gameObject().world().time().unscaledDeltaTime;
    GameCtl* game = GameCtl::Instance.get();
    std::vector<Vec3> points;
    const Subject next = placing_ ? Choose(points) : Subject::None;
    if (next == Subject::None) {
        subject_ = Subject::None;
        at_.reset();
    } else {
        const bool frozen = (game && game->touchIsland && game->currentGameStep != GameStep::BossFight) ||
                            (game && game->currentGameStep == GameStep::Result);
        // While a block is held the picture stays still, so the block stays under the finger.
        if (frozen && at_) {
            transform().setRotation(rot_);
        } else if (!points.empty()) {
            subject_ = next;
            rot_ = transform().rotation();
            float top = placingTop, bottom = placingBottom, minWidth = placingMinWidth;
            if (next == Subject::Fight) { top = fightTop; bottom = fightBottom; minWidth = fightMinWidth; }
            float side = margin;
            if (next == Subject::Boss) { top = bossTop; bottom = bossBottom; minWidth = placingMinWidth; side = bossMargin; }
            const Vec3 want = FitPosition(points, rot_, cam->fieldOfView, cam->aspect(), side, top, bottom, minWidth);
            if (!at_) at_ = transform().position();
            const float k = 1.0f - std::exp(-easing * std::min(dt, 0.1f));
            at_ = *at_ + (want - *at_) * k;
        }
        if (at_) transform().setPosition(*at_);
    }
    if (shakeLeft_ > 0) {
        // A fixed wobble rather than random numbers: the game's one generator stays the fights'.
        shakeLeft_ -= dt;
        shakeTime_ += dt;
        const float s = shakeStrength_ * std::max(0.0f, shakeLeft_ / shakeTotal_);
        const float t = shakeTime_;
        transform().setPosition(transform().position() + Vec3{s * std::sin(t * 53.0f), 0.5f * s * std::sin(t * 41.0f), s * std::cos(t * 47.0f)});
    }
}
