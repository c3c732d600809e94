#include "engine/platform/web/WebPlatform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace engine {

namespace {
constexpr const char* kCanvas = "#canvas";

void CanvasPixels(int& w, int& h) {
    w = h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
}

// Backing-store pixels per CSS pixel, as the canvas stands now.
double PixelRatio() {
    int w = 0, h = 0;
    CanvasPixels(w, h);
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    return cssW > 0 && w > 0 ? w / cssW : 1.0;
}
}  // namespace

bool WebPlatform::Open(const WindowSettings& settings) {
    WindowSettings s = settings;
    s.highDensity = true;
    s.resizable = true;  // SDL follows the canvas's CSS size only for a resizable window
    if (!SdlPlatform::Open(s)) return false;
    CanvasPixels(lastW_, lastH_);
    return true;
}

int WebPlatform::width() const {
    int w = 0, h = 0;
    CanvasPixels(w, h);
    return w;
}

int WebPlatform::height() const {
    int w = 0, h = 0;
    CanvasPixels(w, h);
    return h;
}

int WebPlatform::safeAreaTop() const {
    // The page keeps the inset in CSS pixels (0 when the browser has none to report).
    const double css = EM_ASM_DOUBLE({ return Module.qfSafeAreaTop || 0; });
    return static_cast<int>(std::lround(css * PixelRatio()));
}

void WebPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    using K = PlatformEvent::Kind;
    const size_t first = out.size();
    SdlPlatform::PollEvents(out);
    // SDL reports the mouse and sizes in CSS pixels and fingers in frame pixels; bring the mouse
    // to frame pixels, and report sizes from the canvas itself (below).
    const double ratio = PixelRatio();
    size_t keep = first;
    for (size_t i = first; i < out.size(); ++i) {
        PlatformEvent& e = out[i];
        if (e.kind == K::Resized) continue;
        const bool pointer = e.kind == K::PointerDown || e.kind == K::PointerMove || e.kind == K::PointerUp;
        if (pointer && e.pointerId == 0) {
            e.x = static_cast<float>(e.x * ratio);
            e.y = static_cast<float>(e.y * ratio);
        }
        if (keep != i) out[keep] = std::move(e);
        ++keep;
    }
    out.resize(keep);
    // A rotation, a resize or a new pixel ratio (the page moved to another screen).
    int w = 0, h = 0;
    CanvasPixels(w, h);
    if (w > 0 && h > 0 && (w != lastW_ || h != lastH_)) {
        lastW_ = w;
        lastH_ = h;
        PlatformEvent r{K::Resized};
        r.x = static_cast<float>(w);
        r.y = static_cast<float>(h);
        out.push_back(r);
    }
}

}  // namespace engine
#endif
