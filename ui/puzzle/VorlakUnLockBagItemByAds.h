#pragma once
// Offer to unlock a locked block-bag entry early by watching an advertisement.
#include <functional>
#include <string>

#include "framework/ui/UIBase.h"

class VorlakUnLockBagItemByAds : public net::quillfen::UIBase {
public:
    std::string unlockMsgBase = "通过<color=#8A282C>{0}</color>后解锁";
    std::function<void()> watchAd;

    // `bagEntryID` is the block-bag entry; false (window left closed) for an unknown entry.
    bool SetData(int bagEntryID, std::function<void()> watchAd);
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
};
