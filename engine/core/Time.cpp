/*
 * Reads the steady clock in whole milliseconds; only differences between readings carry meaning.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

int64_t SystemRealClock::NowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
