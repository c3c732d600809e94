#pragma once
// One cat in the puzzle hero window: icon, name, level, fragments and stars. Only an owned cat
// opens the details window; for the others the slot itself shows how far the fragments are.
#include <string>

#include "framework/ui/UIBase.h"

struct PlayerHeroTransData;

class VorlakHeroSlot : public net::quillfen::UIBase {
public:
    static constexpr const char* kStarTemplate = "Vorlak/prefab/UI/catStar";
    static constexpr const char* kYellowStar = "Textures/hero/StarYellow";
    static constexpr const char* kRedStar = "Textures/hero/StarRed";

    int heroID = 0;

    void ReflashUI(int heroID);
    void ShowHeroDetail();
    bool CanOpenDetail() const { return canOpen_; }

    // Fragments held over fragments needed, within 0..1 (nothing needed reads as full).
    static float FragmentRatio(int have, int need);
    // Rebuilds a row of stars under `container`: the first five yellow, any further ones red.
    static void FillStars(engine::Transform* container, int stars);

protected:
    void Awake() override;

private:
    bool canOpen_ = false;
};
