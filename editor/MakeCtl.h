#pragma once
// The older panel's buttons: show it, save its record as "selfIsland" through the save store, and
// load that record back (a missing record is a message, not an empty load).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MakeCtl : public engine::Component {
public:
    static constexpr const char* kSaveName = "selfIsland";

    engine::Ref<engine::Button> ShowMaker, Save, Load;
    engine::Ref<engine::GameObject> MapMakePanel;
    engine::Ref<engine::Text> message;

    bool SavePanel();
    bool LoadPanel();

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;

private:
    void Say(const std::string& text);
};
