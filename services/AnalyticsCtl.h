#pragma once
// Reports game events to a local analytics log: one JSON object a line in "analytics.jsonl" in
// the data folder, with the application key, the channel and the player's install id. The install
// id is random, made once and kept in "install_id" beside the saves (never a device identifier,
// and outside the save records so replays compare equal). A setting turns it all off.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnalyticsCtl : public engine::Component {
public:
    static engine::Ref<AnalyticsCtl> Instance;

    static constexpr const char* kLogFile = "analytics.jsonl";
    static constexpr const char* kInstallIdFile = "install_id";

    std::string appKey;   // 24 hexadecimal digits
    std::string channel;
    bool enabled = true;

    void LoginEvent();
    // Adds "UserID" to the values and writes the event; nothing while off.
    void OnEvent(const std::string& eventKey, std::map<std::string, std::string> eventValue = {});

    const std::string& userId() const { return userId_; }
    bool isStarted() const { return started_; }
    static bool IsValidAppKey(const std::string& key);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;

private:
    std::filesystem::path Folder() const;
    std::string LoadOrMakeUserId();
    std::string userId_;
    bool started_ = false;
    bool logFailed_ = false;  // said once
};
