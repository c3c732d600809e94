/*
 * Fills the bag with one cell per owned item, rebuilt whole by Reflash on enabling and on item or
 * currency events. Items are filtered, sorted and then turned into cells, with picture and name
 * from the item catalog and the amount from the knapsack.
 */
#include "ui/island/BagPage.h"

#include <algorithm>

#include "config/items/GameItemTools.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/format/GoldFormatTools.h"
#include "player/KnapsackCtl.h"
#include "ui/common/UITools.h"
#include "ui/common/SpriteTools.h"

QF_REGISTER_COMPONENT(BagPage);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void BagPage::Awake() { UIBase::Awake(); }

void BagPage::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::PackageItemChange, this, &BagPage::Reflash);
    EventCenter::Instance().AddListener(EventKey::GoldOrDiamondChange, this, &BagPage::Reflash);
    Reflash();
}

void BagPage::Reflash() {
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_BagItems");
    if (!holder) return;
    for (const auto& c : holder->children()) engine::Object::Destroy(*c);
    std::vector<KnapsackItem> items;
    // Ids the catalog does not know are dropped here; the cell loop relies on this when it reads
    // g->name unchecked.
    for (const KnapsackItem& i : KnapsackCtl::Instance().items())
        if (i.num > 0 && GameItemTools::Instance().GetGameItemByID(i.id)) items.push_back(i);
    // Currencies and tools (ids from 50000) first, then by id.
    std::stable_sort(items.begin(), items.end(), [](const KnapsackItem& a, const KnapsackItem& b) {
        // Ids 101, 60001 and 50002 come out as 50002, 101, 60001: the group that goes first ends
        // just below 60000.
        const bool ca = a.id >= 50000 && a.id < 60000, cb = b.id >= 50000 && b.id < 60000;
        if (ca != cb) return ca;
        return a.id < b.id;
    });
    for (const KnapsackItem& i : items) {
        engine::GameObject* cell = UITools::LoadInto(kItem, holder, false);
        if (!cell) return;
        const GameItem* g = GameItemTools::Instance().GetGameItemByID(i.id);
        UITools::SetSprite(*cell, "img_ItemIcon", SpriteTools::Instance().GetSpriteByGameItemID(i.id));
        UITools::SetText(*cell, "txt_ItemNum", net::quillfen::GoldFormatTools::Instance().GetNumberFormat(i.num));
        UITools::SetText(*cell, "txt_ItemName", g->name);
    }
    // The filtered list decides, so a bag holding only zero amounts also reads as empty.
    if (items.empty()) UITools::SetShown(*this, "txt_BagEmpty", true);
    else UITools::SetShown(*this, "txt_BagEmpty", false);
}
