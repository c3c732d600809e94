#include "framework/debug/DebugTools.h"

#include "engine/core/Log.h"

namespace net::quillfen {
namespace {
std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
// Asking the source may load the settings table; a slip logged while that happens must not ask again.
bool& Asking() {
    static bool asking = false;
    return asking;
}
}  // namespace

bool DebugTools::IsDebugMode() {
    if (Asking() || !Source()) return false;
    Asking() = true;
    const bool on = Source()();
    Asking() = false;
    return on;
}

void DebugTools::LogError(std::string_view msg) {
    if (IsDebugMode()) engine::Log::Error(msg);
}

void DebugTools::SetDebugModeSource(std::function<bool()> source) { Source() = std::move(source); }

}  // namespace net::quillfen
