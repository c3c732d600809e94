#pragma once
// Calls a listener so that one that throws is logged and skipped, and the listeners after it
// still run (bus, dispatch lists, timer tasks).
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace net::quillfen {

template <class F, class... A>
void SafeCall(std::string_view where, const F& callback, A&&... args) {
    try {
        callback(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(where) + ": 回调异常: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(where) + ": 回调异常");
    }
}

}  // namespace net::quillfen
