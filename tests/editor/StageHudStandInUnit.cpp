// The island tests' HUD stand-in, built into the editor tests too: the play-through of an
// authored stage runs on the island stage fixture.
#include "tests/island/StageHudStandIn.cpp"
