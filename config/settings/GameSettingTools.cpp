#include "config/settings/GameSettingTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"
#include "framework/debug/DebugTools.h"

namespace {
// Linking the settings table in is what gives the debug log its switch.
const bool kDebugSwitchInstalled = [] {
    net::quillfen::DebugTools::SetDebugModeSource([] { return GameSettingTools::Instance().IsDebugMode(); });
    return true;
}();
}  // namespace

void GameSettingTools::Init() {
    if (auto loaded = TableLoader::LoadOne<GameSetting>(Constances::GameSettingTool_GameSettingJsonPath))
        gameSetting_ = *loaded;
}
