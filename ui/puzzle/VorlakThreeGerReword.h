#pragma once
// The perfect-board reward: up to three entries of the stage's perfect chest. In its View mode it
// only shows them; in its Get mode (board just completed) the player takes one entry or all, once
// per stage for good.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "config/shop/TreasureItem.h"
#include "framework/ui/UIBase.h"

enum class ShowThreeGerRewordType : int32_t { View = 0, Get = 1 };

class VorlakThreeGerReword : public net::quillfen::UIBase {
public:
    static constexpr const char* kSlotTemplate = "Vorlak/prefab/UI/itemSlot";

    bool isGetReword = false;
    std::array<std::optional<TreasureRandomItem>, 3> treasureRandomItems;
    std::function<void()> close;

    // At every stage load; false (nothing to show) for a stage whose perfect chest is unknown.
    bool Prepare(int stageID);
    void ShowWindow(ShowThreeGerRewordType type, std::function<void()> close);
    void Grant(int entry);  // 0..2, or -1 for every entry
    void Clear();
    bool HasEntries() const { return treasureRandomItems[0].has_value(); }

protected:
    void Awake() override;

private:
    void Hide();
    int stageID_ = -1;
    ShowThreeGerRewordType mode_ = ShowThreeGerRewordType::View;
};
