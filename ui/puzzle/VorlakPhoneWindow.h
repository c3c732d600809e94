#pragma once
// "Fight now?" reminder shown when the board is not yet full. Either button closes it; "hide for
// today" is kept only when the player confirms.
#include <functional>

#include "framework/ui/UIBase.h"

class VorlakPhoneWindow : public net::quillfen::UIBase {
public:
    std::function<void()> clickOK, clickCancel;

protected:
    void Awake() override;

private:
    void Close(bool ok);
    bool closed_ = false;
};
