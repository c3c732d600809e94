#pragma once
// A bare stage screen for driving the board in tests without the puzzle screens: the three
// offered blocks appear as small pieces in a tray under the board, a short tap on one rotates it,
// and a press of half a second or a drag picks it up ("SelBlock"), like the block buttons do.
// Everything else (loading screen, cat heads, reward window) is answered at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzle/VorlakStageHooks.h"

namespace engine { class GameObject; }

class VorlakStageStandIn : public engine::Component, public IVorlakStageView {
public:
    static constexpr float kLongPress = 0.5f;
    static constexpr float kDragPixels = 10.0f;

    std::vector<engine::Ref<engine::GameObject>> traySlots;  // "TraySlot1".."TraySlot3"

    // What the screen was asked to do, for tests and logs.
    int perfectWindows = 0;
    std::vector<std::string> tips;
    std::vector<int> usedBlocks;

    // IVorlakStageView
    void ShowStageUI() override {}
    void ShowMainUI() override {}
    void ShowTip(const std::string& text) override;
    void ShowControlMask(bool) override {}
    void SetBlockItemData(int index, const VorlakBlock& block) override;
    void ChangeItemSprite(int index, int picID) override;
    void UseBlock(int blockID) override;
    void ReflashFightBtnType() override {}
    void LoadCatHeads(std::function<void()> done) override { if (done) done(); }
    void ShowGetPrefectRewordWindow(std::function<void()> closed) override;

    // The id of the block shown in tray slot 0..2, -1 when the slot is empty or used.
    int SlotBlock(int index) const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Slot {
        int blockID = -1;
        bool used = true;
        engine::Ref<engine::GameObject> piece;
    };
    void BuildPiece(int index);
    void OnClearStage();
    int SlotUnder(engine::Vec2 screen) const;

    Slot slots_[3];
    int pressSlot_ = -1;
    float pressTime_ = 0;
    engine::Vec2 pressAt_;
};
