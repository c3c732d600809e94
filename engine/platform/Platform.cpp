/*
 * Picks the window back end at run time; a kind other than Sdl gets the null one.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

std::unique_ptr<Platform> Platform::Create(PlatformKind kind) {
    if (kind == PlatformKind::Sdl) return std::make_unique<SdlPlatform>();
    return std::make_unique<NullPlatform>();
}

}  // namespace engine
