#pragma once
// The soldier models: each recolours a different part of its figure for its side.
#include "combat/SolderControllerBase.h"

// Recolours the second renderer (the first is the figure's skin).
class Soldier001 : public SolderControllerBase {
public:
    void ChangeSolderMaterial(IslandType type) override { SetRendererMaterial(1, type, 1); }
};
class Soldier002 : public SolderControllerBase {
public:
    void ChangeSolderMaterial(IslandType type) override { SetRendererMaterial(0, type, 2); }
};
class Soldier003 : public SolderControllerBase {
public:
    void ChangeSolderMaterial(IslandType type) override { SetRendererMaterial(0, type, 3); }
};
class Soldier004 : public SolderControllerBase {
public:
    void ChangeSolderMaterial(IslandType type) override { SetAllRendererMaterials(type, 4); }
};
class Soldier005 : public SolderControllerBase {
public:
    void ChangeSolderMaterial(IslandType type) override { SetAllRendererMaterials(type, 5); }
};
class Soldier006 : public SolderControllerBase {
public:
    void ChangeSolderMaterial(IslandType type) override { SetAllRendererMaterials(type, 6); }
};
