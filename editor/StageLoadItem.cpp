/*
 * Shows one stage record as a label and hands that same record back when the row's button is
 * clicked.
 */
#include "editor/StageLoadItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

QF_REGISTER_COMPONENT(StageLoadItem);

void StageLoadItem::Deserialize(engine::FieldReader& r) {
    r("txt_StageMsg", txt_StageMsg);
    r("txt_Flag", txt_Flag);
    r("btn_Sel", btn_Sel);
}

void StageLoadItem::Awake() {
    // A button assigned through Deserialize wins; otherwise the one on the row's own object is
    // used.
    if (!btn_Sel) btn_Sel = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
}

void StageLoadItem::init(const StageDataItem& record) {
    stageDataItem = record;
    std::string label = "关卡：" + record.id;
    if (!record.name.empty()) label += "  " + record.name;
    if (auto* t = txt_StageMsg.get()) t->setText(label);
}

void StageLoadItem::ChangeFlag(bool isTemp) {
    if (auto* t = txt_Flag.get()) {
        t->setText(isTemp ? "临时文件" : "文件");
        t->color = isTemp ? engine::Color::RGBA8(230, 70, 60) : engine::Color::White();
    }
}

void StageLoadItem::OnClick(std::function<void(const StageDataItem&)> callBack) {
    auto* b = btn_Sel.get();
    if (!b || !callBack) return;
    // Dropping earlier listeners keeps a second call from firing two callbacks. The lambda reads
    // stageDataItem at click time, so a later init changes what is delivered.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(engine::Action::Bind(this, "StageLoadItem.OnClick", [this, callBack] { callBack(stageDataItem); }));
}
