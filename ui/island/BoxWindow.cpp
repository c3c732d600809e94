/*
 * Runs a chest from closed to opened to collected. InitBox must come first, since OpenBox does
 * nothing while the chest id is 0. OpenBox draws the rewards, puts them in the bag and fills the
 * slots, and GetReword then closes the window and calls back. The opened_ and collected_ flags let
 * each of these two steps happen once.
 */
#include "ui/island/BoxWindow.h"
#include "ui/common/UIShell.h"

#include <algorithm>

#include "config/shop/TreasureTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioMgr.h"
#include "player/KnapsackCtl.h"
#include "ui/common/UITools.h"
#include "ui/common/SpriteTools.h"

QF_REGISTER_COMPONENT(BoxWindow);

void BoxWindow::Awake() {
    UIBase::Awake();
    AddClickListener("btn_OpenBox", [this] { OpenBox(); });
    AddClickListener("btn_GetReword", [this] { GetReword(); });
}

bool BoxWindow::InitBox(int treasureID, engine::Action getCallBack) {
    // Checked before anything is stored, so a refused chest leaves the window's id, callback and
    // pictures as they were.
    if (!TreasureTools::Instance().GetTreasureItem(treasureID)) {
        engine::Log::Error("不存在的宝箱ID" + std::to_string(treasureID));
        return false;
    }
    treasureID_ = treasureID;
    getCallBack_ = std::move(getCallBack);
    UITools::SetPicture(*this, "img_BoxCloseIcon", SpriteTools::Instance().GetBoxSprite(treasureID, false));
    UITools::SetPicture(*this, "img_BoxOpenIcon", SpriteTools::Instance().GetBoxSprite(treasureID, true));
    UITools::SetShown(*this, "img_BoxCloseIcon", true);
    UITools::SetShown(*this, "img_BoxOpenIcon", false);
    UITools::SetShown(*this, "con_BoxGetReword", false);
    UITools::SetShown(*this, "btn_OpenBox", true);
    return true;
}

std::vector<ReportRewardItem> BoxWindow::DrawRewards(int treasureID) {
    std::vector<ReportRewardItem> out;
    const TreasureTools& tt = TreasureTools::Instance();
    const TreasureItem* t = tt.GetTreasureItem(treasureID);
    if (!t) return out;
    // Capped by what the table can give: a chest asking for 5 with 3 distinct outcomes aims for 3,
    // and the loop below then stops after 150 tries at the latest.
    const int want = std::min(t->num, tt.GetDistinctRewardCount(treasureID));
    // Enough tries for any sane table; a table with rare outcomes just gives fewer.
    for (int tries = 0; static_cast<int>(out.size()) < want && tries < 50 * std::max(1, want); ++tries) {
        auto r = tt.GetRandomTreasure(treasureID);
        if (!r) continue;
        // Item and count are compared together, so item 7 ×1 and item 7 ×2 are both kept while a
        // second item 7 ×1 is drawn again.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const ReportRewardItem& o) {
            return o.itemId == r->itemId && o.num == r->num;
        });
        if (!seen) out.push_back(*r);
    }
    return out;
}

void BoxWindow::OpenBox() {
    if (opened_ || treasureID_ == 0) return;
    // Set before the draw and the payout, so a second tap cannot grant another set of rewards.
    opened_ = true;
    UITools::SetShown(*this, "btn_OpenBox", false);
    rewords_ = DrawRewards(treasureID_);
    auto& bag = KnapsackCtl::Instance();
    // The whole payout is finished before any slot is built. A slot prefab that fails to load
    // below costs a picture, not the reward.
    for (const ReportRewardItem& r : rewords_) bag.ChangeItemNum(r.itemId, r.num);
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_RewordItemContainer");
    for (const ReportRewardItem& r : rewords_) {
        engine::GameObject* slot = UITools::LoadInto(kSlotTemplate, holder, false);
        if (!slot) continue;
        UITools::SetSprite(*slot, "img_rewordIcon", SpriteTools::Instance().GetSpriteByGameItemID(r.itemId));
        UITools::SetText(*slot, "txt_RewordNum", "×" + std::to_string(r.num));
        // A reward without item data keeps its picture and count but gets a blank name.
        UITools::SetText(*slot, "txt_RewordName", r.gameItem ? r.gameItem->name : "");
    }
    UITools::SetShown(*this, "img_BoxCloseIcon", false);
    UITools::SetShown(*this, "img_BoxOpenIcon", true);
    UITools::SetShown(*this, "con_BoxGetReword", true);
    AudioMgr::Instance().PlaySE(SE::Complete);
}

void BoxWindow::GetReword() {
    if (!opened_ || collected_) return;
    collected_ = true;
    // Taken into a local so the call no longer depends on the window's own member once closing has
    // begun.
    engine::Action cb = std::move(getCallBack_);
    getCallBack_ = {};
    UIShell::Close(gameObject(), true);  // fades out, then goes
    cb();
}
