#pragma once
// One cat in the puzzle hero window: icon, name, level, fragments and stars. Only an owned cat
// opens the details window; for the others the slot itself shows how far the fragments are.
#include <string>

#include "framework/ui/UIBase.h"

struct PlayerHeroTransData;

class VorlakHeroSlot : public net::quillfen::UIBase {
public:
    int heroID = 0;

    void ReflashUI(int heroID);
    void ShowHeroDetail();
    bool CanOpenDetail() const { return canOpen_; }

    // Fragments held over fragments needed, within 0..1 (nothing needed reads as full).
    static float FragmentRatio(int have, int need);

protected:
    void Awake() override;

private:
    bool canOpen_ = false;
};
