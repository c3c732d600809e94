#pragma once
// The block bag's pick: the bag's three blocks, each taken once; a refresh tool deals three new
// ones (with none left, the ad offer for more opens instead).
#include <vector>

#include "framework/ui/UIBase.h"
#include "puzzle/VorlakBlock.h"

class FreshWindowUI : public net::quillfen::UIBase {
public:
    static engine::Ref<FreshWindowUI> Instance;
    static constexpr int kBlocks = 3;

    std::vector<VorlakBlockPtr> blocks;

    void ShowBlockBagWindow();
    void HideWindow();
    // Spends a refresh tool on new blocks; false (and the ad offer opens) without one.
    bool FreshBlock();
    // Takes block `index` (0 … 2) unless its slot was used; false when nothing was taken.
    bool PickBlock(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LoadBlocks();
    void ShowToolNum();
};
