/*
 * Offers the blocks of the bag for picking and deals new ones for a refresh tool. Opening the
 * window loads the blocks into `blocks` and paints one button per slot; a tap on a button goes
 * through PickBlock, which marks the block as used in VorlakBlockBagCtl and closes the window.
 * FreshBlock pays, redeals and paints again while the window stays open.
 */
#include "ui/puzzle/FreshWindowUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/VorlakBlockBagCtl.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakAdWindowUI.h"

QF_REGISTER_COMPONENT(FreshWindowUI);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<FreshWindowUI> FreshWindowUI::Instance;

namespace {
std::string BlockButton(int number) { return "btn_img_FreshBlock" + std::to_string(number); }
}  // namespace

void FreshWindowUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<FreshWindowUI>(this);
    AddClickListener("btn_CloseFreshWindow", [this] { HideWindow(); });
    AddClickListener("btn_FreshBlock", [this] { FreshBlock(); });
    // Button names count from 1 and `blocks` from 0, so btn_img_FreshBlock3 picks blocks[2].
    for (int i = 1; i <= kBlocks; ++i) AddClickListener(BlockButton(i), [this, i] { PickBlock(i - 1); });
    // Hidden last, once Instance and the click listeners are set, so ShowBlockBagWindow can be
    // reached through Instance.
    gameObject().SetActive(false);
}

void FreshWindowUI::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void FreshWindowUI::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::ReflashStageToolsNum, engine::Action::Bind(this, "tools", [this] { ShowToolNum(); }));
}

void FreshWindowUI::ShowBlockBagWindow() {
    gameObject().SetActive(true);
    LoadBlocks();
    ShowToolNum();
}

void FreshWindowUI::HideWindow() { gameObject().SetActive(false); }

void FreshWindowUI::ShowToolNum() { SetText("txt_FreshWindowToolNum", "×" + std::to_string(KnapsackCtl::Instance().GetReflashBlockNum())); }

bool FreshWindowUI::FreshBlock() {
    if (KnapsackCtl::Instance().GetReflashBlockNum() <= 0) {
        if (VorlakAdWindowUI* ad = VorlakAdWindowUI::Instance.get()) ad->ShowAdWindow(AdWindowType::FreshTool);
        return false;
    }
    // The tool is paid before the redeal, and LoadBlocks must follow FlashBlock or the buttons
    // would keep the old blocks.
    KnapsackCtl::Instance().ChangeReflashBlockNum(-1);
    VorlakBlockBagCtl::Instance().FlashBlock(0);
    LoadBlocks();
    ShowToolNum();
    return true;
}

bool FreshWindowUI::PickBlock(int index) {
    if (index < 0 || index >= static_cast<int>(blocks.size()) || !blocks[index]) return false;
    auto& bag = VorlakBlockBagCtl::Instance();
    // A used block is refused here as well as greyed, and the window stays open for another
    // choice.
    if (bag.IsBlockUsed(blocks[index]->bagID)) return false;
    bag.UseBlock(blocks[index]->bagID);
    HideWindow();
    return true;
}

void FreshWindowUI::LoadBlocks() {
    blocks = BlockLoader::Instance().LoadBagBlocks();
    auto& bag = VorlakBlockBagCtl::Instance();
    // Every slot is set both ways, shown or hidden and greyed or enabled, because a redeal may put
    // a fresh block where a used one stood. With two blocks loaded, the third gets nullptr and its
    // button is hidden.
    for (int i = 1; i <= kBlocks; ++i) {
        const std::string name = BlockButton(i);
        const VorlakBlockPtr b = i <= static_cast<int>(blocks.size()) ? blocks[i - 1] : nullptr;
        UITools::SetShown(*this, name, b != nullptr);
        if (!b) continue;
        ChangeImageSprite(name, UITools::ItemSprite(b->PictureID()));
        // A block already taken stays in view, greyed.
        if (bag.IsBlockUsed(b->bagID)) DisableUIImage(name);
        else EnableUIImage(name);
    }
}
