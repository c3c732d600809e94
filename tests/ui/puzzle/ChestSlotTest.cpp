// A chest's reward slots are made while the chest is still closed (their holder hidden): what
// they show once opened is what was granted, never the template's placeholder.
#include "tests/ui/island/ScreensFixture.h"
#include "ui/puzzle/VorlakBoxItemSlot.h"
#include "ui/puzzle/VorlakBoxOpen.h"

using namespace screenstest;

TEST_F(ScreensFixture, ASlotMadeUnderAClosedChestShowsWhatWasGranted) {
    engine::GameObject& holder = engine::GameObject::Create("con_Rewards");
    holder.SetActive(false);
    engine::GameObject* go = engine::Instantiate(VorlakBoxOpen::kSlotTemplate, &holder.transform());
    ASSERT_NE(go, nullptr);
    auto* slot = go->GetComponent<VorlakBoxItemSlot>();
    ASSERT_NE(slot, nullptr);
    slot->InitSlotData(KnapsackCtl::DiamondID, 30);
    holder.SetActive(true);
    tw.Step();
    std::string shown = "(no label)";
    for (engine::Text* t : go->GetComponentsInChildren<engine::Text>())
        if (t->gameObject().name() == "txt_RewordNum") shown = t->text();
    EXPECT_EQ(shown, "钻石\n×30");
}
