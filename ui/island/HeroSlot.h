#pragma once
// One hero in the hero page's list: portrait in its quality frame, name, level, stars, the
// line-up mark, fragments (count / needed while not owned) and a dot when something can be done.
// A touch opens the hero's details.
#include "framework/ui/UIBase.h"

class HeroSlot : public net::quillfen::UIBase {
public:
    int heroID = 0;
    void ReflashUI(int heroID);
    // The dot: enough fragments to recruit, or an owned hero that can level or rise a star.
    static bool NeedsAttention(int heroID);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void NameFor(int id);
};
