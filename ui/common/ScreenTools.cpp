#include "ui/common/ScreenTools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace ScreenTools {

namespace {
const engine::RenderSystem* Screen() {
    if (!engine::World::HasCurrent()) return nullptr;
    return engine::World::Current().GetSystem<engine::RenderSystem>();
}
}  // namespace

bool IsLiuHaiPing(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    return static_cast<double>(height) / width > 2.0;
}

bool IsLiuHaiPing() {
    const engine::RenderSystem* rs = Screen();
    return rs && IsLiuHaiPing(rs->screenWidth(), rs->screenHeight());
}

float TopInset(int width, int height, int safeAreaTopPixels, float pixelsPerUnit) {
    const float tall = IsLiuHaiPing(width, height) ? kTallScreenInset : 0.0f;
    float safe = 0;
    if (safeAreaTopPixels > 0 && pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit))
        safe = static_cast<float>(safeAreaTopPixels) / pixelsPerUnit;
    // Never more than a third of the screen: a bad report must not push the bar off it.
    const float limit = height > 0 && pixelsPerUnit > 0 ? static_cast<float>(height) / pixelsPerUnit / 3.0f : 0.0f;
    return std::min(std::max(tall, safe), std::max(limit, tall));
}

float TopInset() {
    const engine::RenderSystem* rs = Screen();
    if (!rs) return 0;
    const int w = rs->screenWidth(), h = rs->screenHeight();
    // The reference canvas's scale on this screen (the whole reference fits, as engine::Canvas).
    const float scale = w > 0 && h > 0 ? std::min(w / 1080.0f, h / 1920.0f) : 0.0f;
    return TopInset(w, h, rs->safeAreaTop(), scale);
}

}  // namespace ScreenTools
