#pragma once
// Where the player's records announce their changes ("PassNewStage", "GoldOrDiamondChange", ...).
// Every announcement is made after the change is saved, so a listener that reads the records back
// sees the final state. Listeners here are the hand-over point to the game's event bus.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerEvents {
public:
    // `arg` is present for the keys that carry an int (a stage id, a hero id).
    using Listener = std::function<void(std::string_view key, std::optional<int> arg)>;

    static void Publish(std::string_view key) { Dispatch(key, std::nullopt); }
    static void Publish(std::string_view key, int arg) { Dispatch(key, arg); }

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener) {
        auto& all = Listeners();
        all.push_back({++NextId(), std::move(listener)});
        return all.back().first;
    }
    static void RemoveListener(int id) {
        auto& all = Listeners();
        std::erase_if(all, [id](const auto& entry) { return entry.first == id; });
    }

private:
    static void Dispatch(std::string_view key, std::optional<int> arg) {
        // A copy: a listener may add or remove listeners while it runs.
        auto current = Listeners();
        for (auto& [id, listener] : current) listener(key, arg);
    }
    static std::vector<std::pair<int, Listener>>& Listeners() {
        static std::vector<std::pair<int, Listener>> listeners;
        return listeners;
    }
    static int& NextId() {
        static int id = 0;
        return id;
    }
};
