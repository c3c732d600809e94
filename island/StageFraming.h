#pragma once
// Frames the island stage for the player: once the blocks are in, the rig's pose is taken as the
// viewing angle and the camera slides along it so what matters fills the screen's width: the
// target, the player's island and every block while placing; the units of a block fight, close
// up; both islands in the boss fight. Moves are eased, so a change of subject reads as a camera
// move. It also shakes the camera on request (the boss's arrival and fall).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class Camera; }

class StageFraming : public engine::Component {
public:
    static engine::Ref<StageFraming> Instance;

    // Share of the width kept free either side, and the screen band (fractions of the height
    // from the top) the subjects are centred in, clear of the HUD above and below.
    float margin = 0.04f;
    // The boss fight may crop the far tips of the two islands: the fight is in their middle.
    float bossMargin = -0.08f;
    float placingTop = 0.12f, placingBottom = 0.96f;
    float fightTop = 0.14f, fightBottom = 0.95f;
    float bossTop = 0.13f, bossBottom = 0.68f;
    // How wide a block fight's shot is at least (world units): close enough that a soldier stands
    // well over 40 px tall at 540 x 960, wide enough to keep the fight in view.
    float fightMinWidth = 10;
    float placingMinWidth = 24;
    // How fast the camera eases to a new framing (1/s).
    float easing = 5.0f;

    enum class Subject { None, Placing, Fight, Boss };
    Subject subject() const { return subject_; }

    // A shake of `strength` world units that dies away over `seconds`.
    void Shake(float strength, float seconds);

    // The camera position that puts `points` across the width of a camera looking along
    // `rotation` (vertical field of view `fovDeg`, aspect w / h), centred in the band
    // [top, bottom] of the screen height; `minWidth` keeps a close subject from filling it.
    static engine::Vec3 FitPosition(const std::vector<engine::Vec3>& points, engine::Quat rotation, float fovDeg, float aspect,
                                    float margin, float top, float bottom, float minWidth);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Subject Choose(std::vector<engine::Vec3>& points) const;
    void OnBalanceStop(float value);
    void OnClearStage();

    bool placing_ = false;  // the balance game is over: the stage is framed from here on
    engine::Quat rot_;
    Subject subject_ = Subject::None;
    std::optional<engine::Vec3> at_;  // the eased position, once framing took over
    float shakeStrength_ = 0, shakeLeft_ = 0, shakeTotal_ = 0, shakeTime_ = 0;
};
