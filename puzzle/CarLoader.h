#pragma once
// Picks a base board record and builds it under the puzzle scene's board container.
#include <functional>

#include "config/puzzle/CarDataItem.h"
#include "framework/core/SingletonBase.h"

class VorlakCar;

class CarLoader : public net::quillfen::SingletonBase<CarLoader> {
public:
    using Callback = std::function<void(VorlakCar*)>;

    // The board for a battle roster's star total, built asynchronously; `callback(nullptr)` when
    // the table has no board at all.
    void LoadCarSyncByTotalStar(int totalStarNum, Callback callback);
    VorlakCar* LoadCar(int heroID);
    void LoadCarSync(int heroID, Callback callback);
    VorlakCar* LoadCarbyCarDataItem(const CarDataItem* record, bool isAsync, Callback callback);

private:
    friend class net::quillfen::SingletonBase<CarLoader>;
    CarLoader() = default;
};
