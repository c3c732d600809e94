/*
 * Fills one reward slot from an item id and an amount, taking the picture from the item's own
 * sprite or, failing that, from the block shape behind a bag entry.
 */
#include "ui/puzzle/VorlakBoxItemSlot.h"

#include "config/items/GameItemTools.h"
#include "config/puzzle/BaseBlockDataTools.h"
#include "config/puzzle/VorlakBagTools.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(VorlakBoxItemSlot);

std::string VorlakBoxItemSlot::RewardName(int id) {
    if (const GameItem* item = GameItemTools::Instance().GetGameItemByID(id)) return item->name;
    return "拼图方块";
}

void VorlakBoxItemSlot::InitSlotData(int id, int num) {
    std::shared_ptr<engine::Texture> pic = UITools::ItemSprite(id);
    if (!pic) {
        // A block-bag entry has no catalog item: show its shape's first picture.
        if (const BagItem* bag = VorlakBagTools::Instance().GetBagItemByID(id))
            if (const auto* shape = BaseBlockDataTools::Instance().GetBaseBlockDataItem(bag->baseID))
                if (!shape->picIDs.empty()) pic = UITools::ItemSprite(shape->picIDs.front());
    }
    // pic can still be null here, when the bag, its shape or the shape's picture list gave
    // nothing; the call is made either way.
    UITools::SetPicture(*this, "img_RewordIcon", pic);
    SetText("txt_RewordNum", RewardName(id) + "\n×" + std::to_string(num));
}
