#include "tests/support/Resets.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace qftest {

namespace {
std::vector<ResetFn>& Registered() {
    static std::vector<ResetFn> resets;
    return resets;
}
}  // namespace

bool AddReset(ResetFn reset) {
    auto& all = Registered();
    if (std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
    return true;
}

void ResetAll() {
    // The one generator too: a test's draws never depend on the tests that ran before it.
    engine::Random::Seed(engine::Random::kDefaultSeed);
    for (ResetFn reset : Registered()) reset();
}

}  // namespace qftest
