/*
 * Turns a star total or an owned hero into a base board record and builds the board object for it.
 * Every entry point ends in LoadCarbyCarDataItem, which creates the root and its two containers,
 * attaches a VorlakCar and fills it either at once or asynchronously. A failed lookup travels down
 * as a null record, so the error log and the null callback sit in one place.
 */
#include "puzzle/CarLoader.h"

#include <string>

#include "config/hero/HeroStarTools.h"
#include "config/puzzle/CarDataTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakStageSceneMgr.h"

using engine::GameObject;

void CarLoader::LoadCarSyncByTotalStar(int totalStarNum, Callback callback) {
    LoadCarbyCarDataItem(CarDataTools::Instance().GetCarDataItemByStarNum(totalStarNum), true, std::move(callback));
}

namespace {
// Goes from the hero's current star to its star row and from there to the board row; a missing
// hero or star row gives null.
const CarDataItem* BoardOfHero(int heroID) {
    auto hero = PlayerHeroDataCtl::Instance().GetHeroDataItem(heroID);
    if (!hero) return nullptr;
    const auto* star = HeroStarTools::Instance().GetHeroStarItemByStar(hero->heroStar);
    return star ? CarDataTools::Instance().GetCarDataItem(star->CarDataID) : nullptr;
}
}  // namespace

VorlakCar* CarLoader::LoadCar(int heroID) { return LoadCarbyCarDataItem(BoardOfHero(heroID), false, {}); }

void CarLoader::LoadCarSync(int heroID, Callback callback) { LoadCarbyCarDataItem(BoardOfHero(heroID), true, std::move(callback)); }

VorlakCar* CarLoader::LoadCarbyCarDataItem(const CarDataItem* record, bool isAsync, Callback callback) {
    if (!record) {
        engine::Log::Error("没有可用的底板");
        if (callback) callback(nullptr);
        return nullptr;
    }
    VorlakStageSceneMgr* scene = VorlakStageSceneMgr::Instance.get();
    engine::Transform* parent = scene && scene->CarMapContainer ? &scene->CarMapContainer->transform() : nullptr;
    GameObject& root = GameObject::Create("BaseBoard" + std::to_string(record->id), parent);
    root.transform().setLocalPosition({});
    root.transform().setLocalEulerAngles({});
    root.transform().setLocalScale(engine::Vec3::One());
    GameObject& blocks = GameObject::Create("CarBlockContainer", &root.transform());
    GameObject& items = GameObject::Create("CarItemContainer", &root.transform());
    auto& car = root.AddComponent<VorlakCar>();
    car.carBlockContainer = &blocks;
    car.carItemContainer = &items;
    VorlakCarData data{record->id, record->BlockDataList, ""};
    if (!isAsync) {
        car.InitCarData(data);
        if (callback) callback(&car);
        return &car;
    }
    // The car returned below may still be building; the callback, not the return value, tells the
    // caller that it is finished.
    car.InitCarDataAsync(data, [callback = std::move(callback)](VorlakCar& built) {
        if (callback) callback(&built);
    });
    return &car;
}
