#pragma once
// A row of the map maker's test bench: a unit id to choose and a count to type. The soldier rows
// choose from the army table, the monster rows from the monster table.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

class SoldierCompileListItem : public engine::Component {
public:
    engine::Ref<engine::Dropdown> SoldierID;
    engine::Ref<engine::InputField> SoldierNum;

    // The ids the dropdown offers, in table order.
    virtual std::vector<int> TableIds() const;
    void FillIds();
    std::string IdText() const;
    std::string NumText() const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
};

class MonsterCompileListItem : public SoldierCompileListItem {
public:
    std::vector<int> TableIds() const override;
};
