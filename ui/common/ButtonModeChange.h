#pragma once
// Greys a button that cannot do its job yet (too few fragments, too little gold) while leaving it
// tappable, so a tap can still say what is missing. Every picture at and below the button turns
// grey but those named "Mask" or "ranbow" (a highlight that must keep its colour).
#include "framework/ui/UIBase.h"

class ButtonModeChange : public net::quillfen::UIBase {
public:
    void DisanleButton();
    void EnableButton();
    bool isGrey() const { return grey_; }

private:
    bool grey_ = false;
};
