#pragma once
// What a test leaves in the game's singletons must not reach the next test of the same process
// (a whole test binary run as one, not just one ctest process per test). Each area's test headers
// add the resets of the singletons that hold its state; every one runs before and after every
// test (TestMain installs the listener).
namespace qftest {

using ResetFn = void (*)();
// Adds a reset; true, so that a header can register at namespace scope.
bool AddReset(ResetFn reset);
void ResetAll();

}  // namespace qftest
