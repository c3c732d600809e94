/*
 * Fills a reward window from an item id and an amount, and holds the caller's callback until the
 * collect button is pressed. Init must run before the press, since Collect calls what Init stored.
 */
#include "ui/island/RewardsWindow.h"
#include "ui/common/UIShell.h"

#include "config/items/GameItemTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "ui/common/SpriteTools.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(RewardsWindow);

void RewardsWindow::Awake() {
    UIBase::Awake();
    AddClickListener("btn_GetReword", [this] { Collect(); });
}

void RewardsWindow::Init(int gameItemID, int64_t num, engine::Action getCallBack) {
    UITools::SetPicture(*this, "img_rewordIcon", SpriteTools::Instance().GetSpriteByGameItemID(gameItemID));
    SetText("txt_RewordNum", "×" + std::to_string(num));
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(gameItemID);
    SetText("txt_RewordName", item ? item->name : "");
    callBack_ = std::move(getCallBack);
}

void RewardsWindow::Collect() {
    if (collected_) return;
    // The flag is set and the callback moved out before the call, so a press that arrives while cb
    // runs or the window fades returns at the top.
    collected_ = true;
    engine::Action cb = std::move(callBack_);
    callBack_ = {};
    cb();
    UIShell::Close(gameObject(), true);  // fades out, then goes
}
