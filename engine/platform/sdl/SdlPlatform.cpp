/*
 * Opens an SDL window, turns SDL's event queue into PlatformEvents and puts frames on screen by
 * one of two routes. Open picks the route once: with an SdlGeometry, frames arrive as triangles
 * through PresentGeometry; without one, Present uploads finished pixels into a streaming texture.
 * What SDL hands out is held in Impl, whose destructor releases it. Open has to come first: before
 * it the size queries give 0 and both present calls return without drawing.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlGeometry.h"

namespace engine {

// A null pointer or false flag marks a step Open has not completed, so the destructor also cleans
// up after an Open that returned false halfway.
struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    // Set when the renderer is accelerated: frames come as triangles (PresentGeometry).
    std::unique_ptr<SdlGeometry> geometry;
    bool videoInit = false;
    // True between a left press and its release or cancel. Mouse moves and releases are dropped
    // while it is false, so hovering yields no pointer events.
    bool mouseDown = false;

    ~Impl() {
        // Textures must go before the renderer, because SDL_DestroyRenderer frees those it still
        // has. Left to member destruction, geometry would go after this body, when the renderer is
        // already gone.
        geometry.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}
SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Open(const WindowSettings& settings) {
    // Fingers arrive as finger events; the mouse copies SDL would synthesise would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    impl_->videoInit = true;
    // Without a display SDL may settle on a back end that shows nothing; unless somebody chose
    // that back end on purpose, say so instead of running on with no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // SDL_GetNumVideoDisplays gives a negative number on failure, so the test below 1 covers that
    // as well as zero displays.
    if (SDL_GetNumVideoDisplays() < 1 || (!chosen && (driver == "dummy" || driver == "offscreen"))) {
        Log::Error("没有找到显示器 (视频后端: " + (driver.empty() ? std::string("无") : driver) + ")");
        return false;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (settings.highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.width, settings.height, flags);
    if (!impl_->window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    // An accelerated renderer (OpenGL, OpenGL ES, WebGL) draws the frame's triangles; without
    // one (or with SDL_RENDER_DRIVER=software) the software frame is uploaded as one texture.
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second attempt leaves the kind of renderer to SDL but still wants vsync; the last
    // accepts software without it.
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    // The flags describe the renderer actually made, since the second attempt may return either
    // kind. QF_SOFTWARE_FRAME works by being set at all: a value of 0 also forces the software
    // frame.
    if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
        !(info.flags & SDL_RENDERER_SOFTWARE) && !SDL_getenv("QF_SOFTWARE_FRAME"))
        impl_->geometry = std::make_unique<SdlGeometry>(impl_->renderer);
    Log::Info(std::string("renderer: ") + (info.name ? info.name : "?") +
              (impl_->geometry ? " (frames drawn as triangles)" : " (software frame)"));
    // SDL2 can switch text input on by itself when video starts; stopping it holds text events
    // back until StartTextInput is called.
    SDL_StopTextInput();
    return true;
}

int SdlPlatform::width() const {
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return w;
}

int SdlPlatform::height() const {
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return h;
}

static Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return Key::None;
    }
}

// Appends to out without clearing it; WebPlatform counts on the earlier entries staying in place.
void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    using K = PlatformEvent::Kind;
    SDL_Event e;
    // These calls are virtual: WebPlatform answers with canvas pixels, so fingers come out in
    // those there and in window units here.
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({K::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    impl_->mouseDown = true;
                    out.push_back(PlatformEvent::Pointer(K::PointerDown, 0, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // After a focus loss has cancelled the press, a late release finds mouseDown false
                // and is dropped, so one press does not end twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && impl_->mouseDown) {
                    impl_->mouseDown = false;
                    out.push_back(PlatformEvent::Pointer(K::PointerUp, 0, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && impl_->mouseDown)
                    out.push_back(PlatformEvent::Pointer(K::PointerMove, 0, e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const K kind = e.type == SDL_FINGERDOWN ? K::PointerDown : e.type == SDL_FINGERUP ? K::PointerUp : K::PointerMove;
                // Finger ids are arbitrary 64-bit numbers; fold them into small positive ids.
                const int id = 1 + static_cast<int>(static_cast<uint64_t>(e.tfinger.fingerId) % 1000000);
                // SDL gives finger positions as 0 to 1 of the window: x 0.5 at width 540 becomes
                // 270. The id lies between 1 and 1000000, clear of the mouse's 0; the unsigned
                // cast prevents a negative remainder, so finger id -1 becomes 551616.
                out.push_back(PlatformEvent::Pointer(kind, id, e.tfinger.x * w, e.tfinger.y * h));
                break;
            }
            case SDL_TEXTINPUT: {
                PlatformEvent t{K::TextInput};
                t.text = e.text.text;
                out.push_back(std::move(t));
                break;
            }
            case SDL_KEYDOWN: {
                // Typed characters come from SDL_TEXTINPUT instead; unmapped keys give None and
                // are dropped. Repeats of a held key pass through as further KeyDown events.
                const Key key = MapKey(e.key.keysym.sym);
                if (key != Key::None) {
                    PlatformEvent k{K::KeyDown};
                    k.key = key;
                    out.push_back(k);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    out.push_back({K::FocusLost});
                    // The release may happen where this window does not hear of it, so the press
                    // is ended now. A minimise can raise both window events, and the flag keeps
                    // the cancel single.
                    if (impl_->mouseDown) {
                        impl_->mouseDown = false;
                        out.push_back(PlatformEvent::Pointer(K::PointerCancel, 0, 0, 0));
                    }
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    out.push_back({K::FocusGained});
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    out.push_back({K::Exposed});
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    PlatformEvent r{K::Resized};
                    r.x = static_cast<float>(e.window.data1);
                    r.y = static_cast<float>(e.window.data2);
                    out.push_back(r);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: out.push_back({K::FocusLost}); break;
            case SDL_APP_DIDENTERFOREGROUND: out.push_back({K::FocusGained}); break;
            default: break;
        }
    }
}

void SdlPlatform::Present(const PixelView& frame) {
    if (!impl_->renderer || !frame.data || frame.width <= 0 || frame.height <= 0) return;
    // A failed creation leaves texture null, so the next frame tries again even though the stored
    // size already matches.
    if (!impl_->texture || impl_->texW != frame.width || impl_->texH != frame.height) {
        if (impl_->texture) SDL_DestroyTexture(impl_->texture);
        impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           frame.width, frame.height);
        impl_->texW = frame.width;
        impl_->texH = frame.height;
        if (!impl_->texture) return;
    }
    SDL_UpdateTexture(impl_->texture, nullptr, frame.data, frame.pitch);
    SDL_RenderClear(impl_->renderer);
    // Null rectangles stretch the whole texture over the whole output, whatever the frame's size.
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
}

bool SdlPlatform::drawsGeometry() const { return impl_->geometry != nullptr; }

void SdlPlatform::PresentGeometry(const GpuFrame& frame) {
    if (!impl_->geometry || frame.width <= 0 || frame.height <= 0) return;
    int outW = 0, outH = 0;
    // The output is measured in real pixels and can exceed the window size on a high density
    // display: a 540 wide frame on a 1080 wide output is scaled by 2.
    if (SDL_GetRendererOutputSize(impl_->renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return;
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    impl_->geometry->Draw(frame, static_cast<float>(outW) / frame.width, static_cast<float>(outH) / frame.height);
    SDL_RenderPresent(impl_->renderer);
}

void SdlPlatform::StartTextInput() { SDL_StartTextInput(); }
void SdlPlatform::StopTextInput() { SDL_StopTextInput(); }

}  // namespace engine
