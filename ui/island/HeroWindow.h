#pragma once
// The hero page: every hero as a slot, owned heroes first (line-up first, then by level), then
// those still to collect. Slots follow the roster as heroes are recruited, levelled and moved on
// or off the line-up.
#include <map>
#include <vector>

#include "framework/ui/UIBase.h"

class HeroSlot;

class HeroWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<HeroWindow> Instance;
    static constexpr const char* kSlot = "prefab/UI/MainUI/HeroSlot";

    void ReflashAllSlot();
    // Owned heroes in the order their slots show: line-up by level, then the rest by id.
    static std::vector<int> OwnedOrder();
    static std::vector<int> NotOwnedOrder();
    HeroSlot* SlotOf(int heroID) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Rebuild();
    std::map<int, engine::Ref<HeroSlot>> heroDatas;
};
