/*
 * Connects three buttons to the panel and to the save store. Start hides the panel and binds the
 * clicks, SavePanel and LoadPanel move the record between MakePanel::Instance and the store, and
 * Say reports the outcome.
 */
#include "editor/MakeCtl.h"

#include "editor/MakePanel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "player/PlayerDataTools.h"

QF_REGISTER_COMPONENT(MakeCtl);

void MakeCtl::Deserialize(engine::FieldReader& r) {
    r("ShowMaker", ShowMaker);
    r("Save", Save);
    r("Load", Load);
    r("MapMakePanel", MapMakePanel);
    r("message", message);
}

void MakeCtl::Start() {
    // The panel is authored active so that its creation step runs; it opens on demand.
    if (auto* panel = MapMakePanel.get()) panel->SetActive(false);
    // Buttons that are not assigned are skipped, so a scene may leave some out.
    auto bind = [this](engine::Button* b, const char* key, auto fn) {
        if (b) b->onClick.AddListener(engine::Action::Bind(this, key, fn));
    };
    bind(ShowMaker.get(), "show", [this] {
        if (auto* panel = MapMakePanel.get()) panel->SetActive(true);
    });
    bind(Save.get(), "save", [this] { SavePanel(); });
    bind(Load.get(), "load", [this] { LoadPanel(); });
}

// The log gets the text even when no message label is assigned.
void MakeCtl::Say(const std::string& text) {
    engine::Log::Info(text);
    if (auto* t = message.get()) t->setText(text);
}

bool MakeCtl::SavePanel() {
    MakePanel* panel = MakePanel::Instance.get();
    // Without a panel instance there is nothing to save; the false result comes without a message.
    if (!panel) return false;
    const bool ok = PlayerDataTools::Instance().SavePlayerData(panel->GetMapData(), kSaveName);
    Say(ok ? "已保存到 selfIsland" : "保存 selfIsland 失败");
    return ok;
}

bool MakeCtl::LoadPanel() {
    MakePanel* panel = MakePanel::Instance.get();
    if (!panel) return false;
    // Checked before the panel is touched, so a missing record leaves the map on screen as it was.
    auto record = PlayerDataTools::Instance().LoadPlayerData<MapData>(kSaveName);
    if (!record) {
        Say("还没有保存过 selfIsland");
        return false;
    }
    panel->LoadMap(*record);
    Say("已读取 selfIsland");
    return true;
}
