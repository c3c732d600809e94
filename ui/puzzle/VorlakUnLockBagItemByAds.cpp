/*
 * Shows a locked bag entry's unlock message and holds one pending callback, which runs once the
 * reward ad reports back, or is dropped if the player closes the window.
 */
#include "ui/puzzle/VorlakUnLockBagItemByAds.h"
#include "ui/common/StageLabel.h"

#include "config/puzzle/VorlakBagTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(VorlakUnLockBagItemByAds);

void VorlakUnLockBagItemByAds::Deserialize(engine::FieldReader& r) { r("unlockMsgBase", unlockMsgBase); }

void VorlakUnLockBagItemByAds::Awake() {
    UIBase::Awake();
    AddClickListener("btn_UnlockAds", [this] {
        UITools::ShowRewardAd(*this, [this] {
            // The callback is moved out and the window closed before it runs, so a callback that
            // calls SetData again keeps its new callback and open window.
            auto cb = std::move(watchAd);
            watchAd = nullptr;
            UIShell::Close(gameObject());
            if (cb) cb();
        });
    });
    AddClickListener("btn_CloseUnlockWindow", [this] {
        watchAd = nullptr;
        UIShell::Close(gameObject());
    });
    gameObject().SetActive(false);
}

bool VorlakUnLockBagItemByAds::SetData(int bagEntryID, std::function<void()> cb) {
    const BagItem* row = VorlakBagTools::Instance().GetBagItemByID(bagEntryID);
    if (!row) {
        engine::Log::Error("方块包条目不存在: " + std::to_string(bagEntryID));
        return false;
    }
    // Works on a copy, so the {0} placeholder survives in unlockMsgBase for the next entry.
    std::string msg = unlockMsgBase;
    // The stage a player knows, never the table's id.
    if (auto at = msg.find("{0}"); at != std::string::npos) msg.replace(at, 3, StageLabel::Title(row->unlcok));
    SetText("txt_UnlockMsg", msg);
    watchAd = std::move(cb);
    UIShell::Open(gameObject());
    return true;
}
