#pragma once
// One reward in a chest or a reward list: the item's picture and "name X amount".
#include "framework/ui/UIBase.h"

class VorlakBoxItemSlot : public net::quillfen::UIBase {
public:
    void InitSlotData(int id, int num);
    // The label for a reward: catalog items by name, block-bag entries as a puzzle block.
    static std::string RewardName(int id);

protected:
    // A slot made under a hidden holder (a chest not opened yet) wakes only when it is shown:
    // what it was given is put on its controls then.
    void Awake() override;

private:
    void Show();
    int id_ = 0, num_ = 0;
    bool given_ = false;
};
