/*
 * Subscribes to five events on construction and appends them to one list, so a test can compare
 * the exact order in which a call announced its changes.
 */
#pragma once
// Records what the player's records announce on the event bus, as "Key" or "Key:arg" in order.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Trackable.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"

namespace qftest {

class EventLog : public engine::Trackable {
public:
    EventLog() {
        using net::quillfen::EventKey;
        auto& bus = net::quillfen::EventCenter::Instance();
        for (auto key : {EventKey::GoldOrDiamondChange, EventKey::PackageItemChange, EventKey::CheckAutoCompose,
                         EventKey::ReflashStageToolsNum}) {
            // Captured by value, since the loop's key is gone when the event arrives.
            const std::string name(key.name);
            bus.AddListener(key, engine::Action::Bind(this, name, [this, name] { seen.push_back(name); }));
        }
        bus.AddListener(EventKey::PassNewStage, engine::Delegate<void(int)>::Bind(this, "PassNewStage", [this](int stage) {
                            seen.push_back("PassNewStage:" + std::to_string(stage));
                            // The optional hook runs after the entry is added, so it already finds
                            // this event in seen.
                            if (onPassNewStage) onPassNewStage();
                        }));
    }

    std::vector<std::string> seen;
    std::function<void()> onPassNewStage;
};

}  // namespace qftest
