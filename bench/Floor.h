#pragma once
// The floor every benchmark prints beside its figures: a fixed piece of work (blending one
// 540 x 960 frame pixel by pixel, as a software painter does) run in the same executable and the
// same run. The machine is shared and its speed moves; a figure read as a multiple of the floor
// moves much less (./bench.sh writes both to docs/benchmarks.md).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace qfbench {

inline void BM_Floor(benchmark::State& state) {
    constexpr int kPixels = 540 * 960;
    std::vector<uint32_t> frame(kPixels, 0xFF202830u);
    uint32_t src = 0x80C08040u;
    for (auto _ : state) {
        const uint32_t a = src >> 24, ia = 255 - a;
        for (uint32_t& p : frame) {
            const uint32_t rb = (((src & 0xFF00FFu) * a + (p & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu;
            const uint32_t g = (((src & 0xFF00u) * a + (p & 0xFF00u) * ia) >> 8) & 0xFF00u;
            p = 0xFF000000u | rb | g;
        }
        src += 0x00010203u;
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace qfbench
