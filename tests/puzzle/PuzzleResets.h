#pragma once
// The block bags and the loaded block shapes start over in every test, with the player's records.
#include "puzzle/BlockLoader.h"
#include "puzzle/VorlakBlockBagCtl.h"
#include "puzzle/VorlakTotalBlockBagCtl.h"
#include "tests/player/PlayerResets.h"

namespace qftest {

inline void ResetPuzzleRecords() {
    VorlakBlockBagCtl::ResetForTests();
    VorlakTotalBlockBagCtl::ResetForTests();
    BlockLoader::ResetForTests();
}
inline const bool kPuzzleRecordsReset = AddReset(&ResetPuzzleRecords);

}  // namespace qftest
