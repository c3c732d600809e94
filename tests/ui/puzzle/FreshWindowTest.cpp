// The block bag's pick: a refresh tool deals new blocks (none left: the ad offer), each block is
// taken once and shows greyed afterwards.
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "tests/ui/puzzle/PuzzleGame.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/FreshWindowUI.h"
#include "ui/puzzle/VorlakAdWindowUI.h"

namespace qftest {
namespace {

// Runs the block window inside the booted game scene. With the refresh tools drained, a refresh
// must fail and raise the ad window; with tools in the bag it spends one and fills the blocks. A
// pick marks the block's bagID as used in VorlakBlockBagCtl and closes the window, and that mark
// must outlast reopening.
class FreshWindow : public PuzzleGame {
protected:
    FreshWindowUI* Open() {
        engine::GameObject* ui = engine::GameObject::Find("VorlakUI");
        // Built once per test and kept, so a second Open() shows the same instance again instead
        // of a new one.
        if (!window_) window_ = engine::Instantiate("Vorlak/prefab/UI/Stage/FreshWindow", ui ? &ui->transform() : nullptr);
        FreshWindowUI* w = window_ ? window_->GetComponent<FreshWindowUI>() : nullptr;
        if (w) w->ShowBlockBagWindow();
        tw->Step();
        return w;
    }
    engine::GameObject* window_ = nullptr;
};

TEST_F(FreshWindow, ARefreshCostsAToolAndEachBlockIsTakenOnce) {
    FreshWindowUI* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(window_->activeSelf());
    auto& bag = KnapsackCtl::Instance();
    while (bag.GetReflashBlockNum() > 0) bag.ChangeReflashBlockNum(-1);
    EXPECT_FALSE(w->FreshBlock());  // no tool: the ad offer instead
    ASSERT_NE(VorlakAdWindowUI::Instance.get(), nullptr);
    EXPECT_TRUE(VorlakAdWindowUI::Instance->gameObject().activeSelf());
    VorlakAdWindowUI::Instance->gameObject().SetActive(false);

    // The drain above left 0, so 2 added minus one refresh leaves 1.
    bag.ChangeReflashBlockNum(2);
    EXPECT_TRUE(w->FreshBlock());
    EXPECT_EQ(bag.GetReflashBlockNum(), 1);
    ASSERT_FALSE(w->blocks.empty());
    const int bagID = w->blocks[0]->bagID;
    EXPECT_FALSE(VorlakBlockBagCtl::Instance().IsBlockUsed(bagID));
    EXPECT_TRUE(w->PickBlock(0));
    EXPECT_TRUE(VorlakBlockBagCtl::Instance().IsBlockUsed(bagID));
    EXPECT_FALSE(window_->activeSelf());

    // No refresh happens in between, so index 0 is still the block picked above.
    w = Open();
    EXPECT_FALSE(w->PickBlock(0));  // taken already
    EXPECT_FALSE(w->PickBlock(-1));
    EXPECT_FALSE(w->PickBlock(FreshWindowUI::kBlocks));
    // Button names count from 1: FreshBlock1 belongs to index 0.
    auto* taken = UITools::FindDescendant(*window_, "btn_img_FreshBlock1")->GetComponent<engine::Image>();
    EXPECT_NE(taken->material, nullptr);  // greyed
}

}  // namespace
}  // namespace qftest
