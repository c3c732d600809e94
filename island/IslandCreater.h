#pragma once
// Creates islands from grids and numbers them: the numbering restarts with every stage, so the
// player's island is 1 and the target 2; blocks keep the number of their block record.
#include <memory>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"
#include "framework/core/SingletonBase.h"
#include "island/IslandData.h"

namespace engine {
class Transform;
}

class IslandCreater : public net::quillfen::SingletonBase<IslandCreater> {
public:
    int id = 0;

    // A new island "island<N>" under `container` at world position `createPos`, built from a copy
    // of `sourceData` shared with the returned record. `islandId` -1 takes the next number.
    std::shared_ptr<IslandData> CreateIsland(const IntGrid& sourceData, engine::Transform* container, engine::Vec3 createPos,
                                             IslandType type, int islandId = -1);
    int GetIslandID() { return ++id; }
    void ClearIslandID() { id = 0; }

private:
    friend class net::quillfen::SingletonBase<IslandCreater>;
    IslandCreater() = default;
};

// The editor's creator; it has nothing of its own.
class IslandCreaterMapMaker : public net::quillfen::SingletonBase<IslandCreaterMapMaker> {
private:
    friend class net::quillfen::SingletonBase<IslandCreaterMapMaker>;
    IslandCreaterMapMaker() = default;
};
