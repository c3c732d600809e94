#pragma once
// The tests share the bot's board-cover search.
#include "autoplay/BoardCover.h"

namespace puzzletest {
using namespace boardcover;
}  // namespace puzzletest
