#pragma once
// The bag page: every item the player holds, with its picture and count, currencies first.
#include "framework/ui/UIBase.h"

class BagPage : public net::quillfen::UIBase {
public:
    static constexpr const char* kItem = "prefab/UI/MainUI/BagItem";
    void Reflash();

protected:
    void Awake() override;
    void OnEnable() override;
};
