#pragma once
// The saved records' owners start over in every test: a profile one test passed or filled never
// stands in for the next test's folder. The store keeps its folder (tests set their own) but
// forgets failed writes.
#include "player/AdsCounter.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerDataTools.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerSettingsCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "tests/support/Resets.h"

namespace qftest {

inline void ResetPlayerRecords() {
    PlayerDataCtl::ResetForTests();
    PlayerHeroDataCtl::ResetForTests();
    KnapsackCtl::ResetForTests();
    PlayerShopDataCtl::ResetForTests();
    AdsCounter::ResetForTests();
    PlayerSettingsCtl::ResetForTests();
    PlayerDataTools::Instance().ForgetStateForTests();
}
inline const bool kPlayerRecordsReset = AddReset(&ResetPlayerRecords);

}  // namespace qftest
