#pragma once
// One step of a guide ("Json/Guide/GuideSteps"): what the hand points at, what the bubble says and
// what ends the step. A guide's steps run in table order.
#include <string>

struct GuideStepItem {
    int guide = 0;            // the guide's id (tutorial/GuideIDs.h)
    std::string phase;        // for guides that choose their step themselves; empty otherwise
    std::string target;       // the control the hand points at; "a|b" takes the first one shown
    std::string screen;       // the template that holds the target (checked by --check-content)
    int page = -1;            // the main menu page to show first (-1: stay)
    bool unlockPages = false; // open the shop and hero pages before pointing
    float delay = 0;          // seconds to wait before pointing (a window opening)
    std::string text;         // the bubble; empty for none
    float height = 0;         // the bubble's height on the screen (0: where it appears by default)
    std::string sound;        // a sound effect name played with the step; empty for none
    // What ends the step: "touch" (the hand is touched), "press" (touching the hand presses the
    // target), "chest:ID" (touching the hand opens chest ID; the step ends when it is collected),
    // or a word the guide itself watches for ("stage", "skill", "placed", "fight").
    std::string ends = "touch";

    template <class V>
    void Fields(V& v) {
        v("guide", guide); v("phase", phase); v("target", target); v("screen", screen); v("page", page);
        v("unlockPages", unlockPages); v("delay", delay); v("text", text); v("height", height);
        v("sound", sound); v("ends", ends);
    }
};
