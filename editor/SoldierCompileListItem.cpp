/*
 * Fills a row's dropdown with the ids of a config table when the component awakes, and reads the
 * chosen id and the typed count back as text. FillIds goes through the virtual TableIds, so the
 * monster row swaps only the table and shares the rest, including the serialized field names.
 */
#include "editor/SoldierCompileListItem.h"

#include "config/army/ArmyDatas.h"
#include "config/army/MonsterDatas.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

QF_REGISTER_COMPONENT(SoldierCompileListItem);
QF_REGISTER_COMPONENT(MonsterCompileListItem);

void SoldierCompileListItem::Deserialize(engine::FieldReader& r) {
    r("SoldierID", SoldierID);
    r("SoldierNum", SoldierNum);
}

void SoldierCompileListItem::Awake() { FillIds(); }

std::vector<int> SoldierCompileListItem::TableIds() const {
    std::vector<int> ids;
    for (const auto& a : ArmyDatas::Instance().GetAllSoldier()) ids.push_back(a.ID);
    return ids;
}

std::vector<int> MonsterCompileListItem::TableIds() const {
    std::vector<int> ids;
    for (const auto& m : MonsterDatas::Instance().GetAllMonster()) ids.push_back(m.ID);
    return ids;
}

void SoldierCompileListItem::FillIds() {
    auto* dd = SoldierID.get();
    if (!dd) return;
    std::vector<std::string> options;
    for (int id : TableIds()) options.push_back(std::to_string(id));
    dd->ClearOptions();
    dd->AddOptions(options);
    // The first entry is selected without notifying listeners, and the shown value is refreshed
    // explicitly afterwards.
    dd->SetValueWithoutNotify(0);
    dd->RefreshShownValue();
}

std::string SoldierCompileListItem::IdText() const {
    const auto* dd = SoldierID.get();
    // With no options no index passes this check, so an empty table yields an empty string.
    if (!dd || dd->value() < 0 || dd->value() >= static_cast<int>(dd->options.size())) return "";
    return dd->options[static_cast<size_t>(dd->value())];
}

std::string SoldierCompileListItem::NumText() const {
    const auto* f = SoldierNum.get();
    return f ? f->text() : "";
}
