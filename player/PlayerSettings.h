#pragma once
// The player's own switches, saved as "PlayerSettings": music and sound on or off, and the pace
// of the puzzle auto-battle. Separate from the rule tables' settings, which the player never sees.
struct PlayerSettings {
    bool musicOn = true;
    bool soundOn = true;
    int battleSpeed = 1;  // 1 or 2; anything else reads as 1

    template <class V>
    void Fields(V& v) {
        v("musicOn", musicOn);
        v("soundOn", soundOn);
        v("battleSpeed", battleSpeed);
    }
};
