#pragma once
// Keeps a bar or a panel clear of a notch. On a tall screen (ScreenTools::IsLiuHaiPing), or where
// the platform reports the top edge hidden (a notched phone's browser), the element's top edge
// moves down by ScreenTools' inset: a panel (the default) keeps its bottom edge and gets shorter,
// a bar (`keepHeight`) moves down whole. Elsewhere it stays as its template lays it out. The
// screen can change under a running game (a browser's window, a turned phone): it follows.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LiuHaiPingAdapt : public engine::Component {
public:
    bool keepHeight = false;

    // What the element's template position and size become for an inset of `inset` units.
    static void Adapt(engine::Vec2 basePos, engine::Vec2 baseSize, float inset, bool keepHeight, engine::Vec2& pos,
                      engine::Vec2& size);
    float appliedInset() const { return applied_; }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    engine::Vec2 basePos_, baseSize_;
    float applied_ = -1;
};
