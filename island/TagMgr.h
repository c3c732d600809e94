#pragma once
// The scene tags the game's code names: a cell of a loose block (enemy, resource or plain block)
// is tagged so that a touch can tell it from the player's island and the target.
class TagMgr {
public:
    static constexpr const char* BlockIsland = "BlockIsland";
};
