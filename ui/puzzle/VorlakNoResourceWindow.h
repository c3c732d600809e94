#pragma once
// "Not enough" pointer of the cat details: where to get fragments or gold (the shop, or stages).
#include <cstdint>

#include "framework/ui/UIBase.h"

enum class VorlakNoResourceWindowType : int32_t { RisingStar = 0, LevelUP = 1 };

class VorlakNoResourceWindow : public net::quillfen::UIBase {
public:
    void ShowNoResourceWindow(VorlakNoResourceWindowType type);

protected:
    void Awake() override;

private:
    void GoTo(bool shop);
};
