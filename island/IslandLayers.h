#pragma once
// The object layers of island mode ("Ground", "Island", "WallMargin"): defined on first use when
// nothing has named them yet, so the touch ray casts and the cells agree on the numbers.
class IslandLayers {
public:
    static int Ground();
    static int Island();
    static int WallMargin();
};
