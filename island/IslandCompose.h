#pragma once
// The glow colour of the merge: animated while the merge rig plays its "compose" state (the stage
// copies it into the player's ground every frame of the merge step).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class IslandCompose : public engine::Component {
public:
    IslandCompose() { EnableUpdate(); }
    static engine::Ref<IslandCompose> Instance;

    engine::Color myColor = engine::Color::Clear();
    // The strongest glow, reached halfway through the merge.
    engine::Color peakColor = engine::Color(0.45f, 0.45f, 0.25f, 1);

    // The glow at normalised time t of the merge: up to the peak and back to none.
    engine::Color GlowAt(float t) const;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
