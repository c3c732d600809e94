#pragma once
// The error log that only speaks in debug mode: per-lookup misses and other data slips that a
// shipped game keeps quiet about. Load failures of tables and saves do not come here; they go to
// engine::Log::Error always.
//
// The switch is the game setting IsDebugMode, which lives above the framework; the settings table
// installs itself as the source when it is linked in. Without a source the log is silent.
#include <functional>
#include <string_view>

namespace net::quillfen {

class DebugTools {
public:
    static void LogError(std::string_view msg);
    static bool IsDebugMode();

    // Who answers IsDebugMode. Tests may install their own; an empty function means "off".
    static void SetDebugModeSource(std::function<bool()> source);
};

}  // namespace net::quillfen
