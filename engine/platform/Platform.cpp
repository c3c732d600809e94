#include "engine/platform/Platform.h"

#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/web/WebPlatform.h"

namespace engine {

std::unique_ptr<Platform> Platform::Create(PlatformKind kind) {
#ifdef __EMSCRIPTEN__
    // In the browser the window is the page's canvas.
    if (kind == PlatformKind::Sdl) return std::make_unique<WebPlatform>();
#else
    if (kind == PlatformKind::Sdl) return std::make_unique<SdlPlatform>();
#endif
    return std::make_unique<NullPlatform>();
}

}  // namespace engine
