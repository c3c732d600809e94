/*
 * Turns a world into one software picture at each Render phase, or only marks that picture out of
 * date when drawing waits for demand. A frame first brings the cached camera and renderer lists up
 * to date, then gives each enabled camera its own pass over the same filtered renderers. The
 * passes share one queue, which is emptied, filled and painted before the next camera starts.
 * Cameras with a texture go first, so a screen camera can show what they drew.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Install(World& world) {
    Material::RegisterLoader();
    return world.GetOrAddSystem<RenderSystem>();
}

void RenderSystem::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void RenderSystem::Run(FramePhase phase, World& world) {
    if (phase != FramePhase::Render) return;
    if (drawOnDemand) stale_ = true;
    else RenderFrame(world);
}

void RenderSystem::RefreshLists(World& world) const {
    // The lists hold plain pointers, so they may be used only while both the world and its
    // structure version match the ones they were gathered for.
    if (listWorld_ == &world && listVersion_ == world.structureVersion()) return;
    cameras_.clear();
    renderers_.clear();
    // In a fight the tree changes nearly every frame (shots, hit numbers), so this walk runs
    // often: one pass for both kinds, by tag, the way GetComponentsInChildren would order them.
    struct Walk {
        std::vector<Camera*>& cameras;
        std::vector<Renderer*>& renderers;
        void Visit(const GameObject& go) {
            // Below an inactive object everything is inactive: a stage keeps thousands there.
            if (!go.activeInHierarchy()) return;
            for (const auto& c : go.components()) {
                if (c->isDestroyed()) continue;
                if (c->listTag() == kCameraListTag) cameras.push_back(static_cast<Camera*>(c.get()));
                else if (c->listTag() == kRendererListTag) renderers.push_back(static_cast<Renderer*>(c.get()));
            }
            for (const auto& child : go.transform().children()) Visit(*child);
        }
    } walk{cameras_, renderers_};
    world.ForEachRoot([&](GameObject& root) { walk.Visit(root); });
    listWorld_ = &world;
    listVersion_ = world.structureVersion();
}

std::vector<Camera*> RenderSystem::CollectCameras(World& world) const {
    RefreshLists(world);
    std::vector<Camera*> cams;
    for (Camera* c : cameras_)
        if (c->enabled()) cams.push_back(c);
    // Stable, so cameras of equal depth keep their tree order. Texture comes before depth: a
    // texture camera at depth 5 still runs before a screen camera at depth 0.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    return cams;
}

void RenderSystem::RenderFrame(World& world) {
    DrawFingerprint* print = DrawFingerprint::Active();
    // A fingerprint that wants no pixels walks the same cameras and renderers, but returns before
    // the frame counter and the stale mark change, so a stale frame stays stale.
    const bool probe = print && !print->pixels();
    if (!probe && (frame_.width() != width_ || frame_.height() != height_)) frame_.Resize(width_, height_);
    if (print) print->Mix(width_, height_);
    DrawList* recording = probe ? nullptr : DrawRecording::For(&frame_);
    if (recording) recording->SetSize(width_, height_);
    const std::vector<Camera*> cams = CollectCameras(world);
    // A screen camera that clears paints every pixel anyway.
    if (std::none_of(cams.begin(), cams.end(), [](Camera* c) { return !c->targetTexture && c->clearColor; })) {
        Painter(frame_).Clear(background);
    }
    // This reads renderers_ directly and relies on CollectCameras above having refreshed it.
    std::vector<Renderer*> renderers;
    renderers.reserve(renderers_.size());
    for (Renderer* r : renderers_)
        if (r->enabled()) renderers.push_back(r);
    for (Camera* cam : cams) RenderCamera(world, *cam, renderers);
    if (probe) return;
    // A recorded frame leaves the frame's pixels as they were.
    framePixels_ = !recording;
    ++frames_;
    stale_ = false;
}

void RenderSystem::RenderCamera(World& world, Camera& cam, const std::vector<Renderer*>& renderers) {
    Surface& target = cam.targetTexture ? cam.targetTexture->surface() : frame_;
    Painter painter(target);
    if (cam.clearColor) painter.Clear(cam.backgroundColor);
    queue_.Clear();
    cam.BeginPass();
    for (Renderer* r : renderers) {
        const int layer = r->gameObject().layer();
        // A layer outside 0..31 has no bit in the mask: it is not culled, and the range test also
        // keeps the shift valid. Layer 3 tests the value 8.
        if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1 << layer))) continue;
        r->Emit(queue_, cam);
    }
    cam.EndPass();
    queue_.Draw(painter);
}

}  // namespace engine
