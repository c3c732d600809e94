#pragma once
// A rung of the player-level ladder ("Json/userlevel"): xp needed from this level to the next.
struct UserLevel {
    int id = 0;
    int level = 0;
    int xp = 0;
    template <class V> void Fields(V& v) { v("id", id); v("level", level); v("xp", xp); }
};
