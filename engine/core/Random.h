#pragma once
// All game randomness comes from this one generator so that a seed (--seed) reproduces a run.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 20261222;
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    // [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
    }
    // [min, max]
    static float Range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine(kDefaultSeed);
        return engine;
    }
};

}  // namespace engine
