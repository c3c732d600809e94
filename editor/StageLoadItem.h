#pragma once
// One row of the map maker's stage list: the stage's id and name, where it comes from, and a
// button that opens it.
#include <functional>

#include "config/stage/StageMapDataItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class StageLoadItem : public engine::Component {
public:
    engine::Ref<engine::Text> txt_StageMsg;
    engine::Ref<engine::Text> txt_Flag;
    engine::Ref<engine::Button> btn_Sel;
    StageDataItem stageDataItem;

    void init(const StageDataItem& record);
    void ChangeFlag(bool isTemp);
    void OnClick(std::function<void(const StageDataItem&)> callBack);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
};
