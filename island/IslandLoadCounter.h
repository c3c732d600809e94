#pragma once
// Counts the quarter tiles of a stage: every request raises the total before it is issued and
// every arrival raises the loaded count and publishes "LoadBlockFinished", so the stage knows all
// tiles are in place exactly when the two meet, whatever order the loads finish in.
#include "framework/core/SingletonBase.h"

class IslandLoadCounter : public net::quillfen::SingletonBase<IslandLoadCounter> {
public:
    int TotalBlockNum = 0;
    int LoadedBlockNum = 0;

    void Request(int count) { TotalBlockNum += count; }
    void Arrive();
    bool AllLoaded() const { return LoadedBlockNum >= TotalBlockNum; }
    void Reset() { TotalBlockNum = LoadedBlockNum = 0; }

private:
    friend class net::quillfen::SingletonBase<IslandLoadCounter>;
    IslandLoadCounter() = default;
};
