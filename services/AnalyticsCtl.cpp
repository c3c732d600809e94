#include "services/AnalyticsCtl.h"

#include <cctype>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DateTime.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "framework/io/IOTools.h"
#include "player/PlayerDataTools.h"

QF_REGISTER_COMPONENT(AnalyticsCtl);

engine::Ref<AnalyticsCtl> AnalyticsCtl::Instance;

bool AnalyticsCtl::IsValidAppKey(const std::string& key) {
    if (key.size() != 24) return false;
    // Read as unsigned char because isxdigit is undefined for negative values.
    for (unsigned char c : key)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::filesystem::path AnalyticsCtl::Folder() const {
    // The saves live in "<data folder>/Datas"; the log sits in the data folder itself.
    return PlayerDataTools::Instance().filePath().parent_path();
}

// Trailing white space, such as a newline, is trimmed before the length test. Anything not 32
// characters long, including an empty result, is replaced and the file rewritten.
std::string AnalyticsCtl::LoadOrMakeUserId() {
    auto& io = net::quillfen::IOTools::Instance();
    const std::filesystem::path file = Folder() / kInstallIdFile;
    std::string id = io.ReadFile(file.string());
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (id.size() == 32) return id;
    // Random, not derived from the device, and not from the game's seeded generator either.
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    id.clear();
    // The mask leaves 0 to 15, one index for each hex digit.
    for (int i = 0; i < 32; ++i) id.push_back(hex[rd() & 15]);
    io.WriteFile(Folder().string(), kInstallIdFile, id);
    return id;
}

void AnalyticsCtl::Awake() {
    Instance = engine::Ref<AnalyticsCtl>(this);
    gameObject().world().DontDestroyOnLoad(gameObject());
    // When disabled, no id file is made. A malformed key is only reported, and logging goes on.
    if (!enabled) return;
    if (!IsValidAppKey(appKey)) engine::Log::Error("统计应用密钥应为24位十六进制: " + appKey);
    userId_ = LoadOrMakeUserId();
    // Must precede LoginEvent, which would otherwise be dropped.
    started_ = true;
    LoginEvent();
}

void AnalyticsCtl::LoginEvent() { OnEvent("Login"); }

void AnalyticsCtl::OnEvent(const std::string& eventKey, std::map<std::string, std::string> eventValue) {
    if (!enabled || !started_) return;
    eventValue["UserID"] = userId_;
    nlohmann::json line = {{"event", eventKey}, {"appKey", appKey}, {"channel", channel},
                           {"time", gameObject().world().localClock().Now().ToIso8601()}, {"values", eventValue}};
    // An unusable data folder is the save store's to tell the player about; the log just stays
    // quiet (said once) and never stops the game.
    std::ofstream out;
    if (engine::Files::CreateFolders(Folder())) out.open(Folder() / kLogFile, std::ios::app);
    if (!out) {
        if (!logFailed_) engine::Log::Error("统计日志无法写入: " + (Folder() / kLogFile).string());
        logFailed_ = true;
        return;
    }
    out << line.dump() << '\n';
}

void AnalyticsCtl::Deserialize(engine::FieldReader& r) {
    r("appKey", appKey);
    r("channel", channel);
    r("enabled", enabled);
}
