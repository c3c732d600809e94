#pragma once
// The hero page: every hero as a slot, owned heroes in one group (line-up first by level, then the
// rest by id), those still to collect in the other. The slots are made once; afterwards a change
// refreshes the slots it touches and puts the owned ones back in order, and a recruit moves its
// slot from one group to the other.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ui/UIBase.h"

class HeroSlot;

class HeroWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<HeroWindow> Instance;
    static constexpr const char* kSlot = "prefab/UI/MainUI/HeroSlot";

    void InitUI();
    void ReSortHeroSlot();
    void ReflashAllSlot();
    // Owned heroes in the order their slots show: line-up by level, then the rest by id, higher
    // first.
    static std::vector<int> OwnedOrder();
    // The order slots are first made in: owned by quality (higher first) then id; the others by
    // their first star, then id.
    static std::vector<int> InitialOwnedOrder();
    static std::vector<int> NotOwnedOrder();
    HeroSlot* SlotOf(int heroID) const;
    // World position of the hero's slot (a flight's target); zero when it has none.
    engine::Vec3 GetHeroPos(int heroID) const;
    // Slots made since the window was made (a recruit or a re-sort makes none).
    int slotsMade() const { return slotsMade_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    HeroSlot* MakeSlot(int heroID, engine::Transform* holder);
    void OnAcquireHero(int heroID);
    void OnUpgradeHero(int heroID);
    void ShowNoHeroHint();
    // The recruitable group starts right under the rows the owned heroes fill.
    void LayOutGroups();
    // Puts every hero's slot in its group; true when one was made or moved.
    bool PlaceSlots();
    std::map<int, engine::Ref<HeroSlot>> heroDatas;
    bool built_ = false;
    int slotsMade_ = 0;
};
