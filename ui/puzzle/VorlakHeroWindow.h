#pragma once
// The puzzle mode's cat list: owned cats above (line-up first, then stars, level, id), cats still
// to collect below. Slots follow the roster: a newly acquired cat moves up, an upgrade re-sorts.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ui/UIBase.h"
#include "player/PlayerHeroTransData.h"

class VorlakHeroSlot;

class VorlakHeroWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakHeroWindow> Instance;
    static constexpr const char* kSlotTemplate = "Vorlak/prefab/UI/catHeroSlot";

    std::map<int, engine::Ref<VorlakHeroSlot>> heroDatas;

    void ReflashAllSlot();
    void ReSortHeroSlot();
    engine::Vec3 GetHeroPos(int heroID) const;

    // The orders, as lists of hero ids.
    static std::vector<int> OwnedOrder(std::vector<PlayerHeroTransData> owned);
    static std::vector<int> NotOwnedOrder(std::vector<PlayerHeroTransData> others);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool built_ = false;
    void BuildSlots();
    void OnAcquireHero(int heroID);
    void OnUpgradeHero(int heroID);
    void OnSelHero();
    void RebuildLayout();
    void PlaceByOwnership();
    void PlaceNotOwned();
};
