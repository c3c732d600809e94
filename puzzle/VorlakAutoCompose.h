#pragma once
// Composes heroes and exclusives as soon as the player holds enough of their parts, then shows
// the results one window at a time: every hero first, then every exclusive.
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

enum class AutoComposeItemType : int32_t { Hero = 0, Exclusive = 1 };

struct AutoComposeItem {
    int id = 0;
    AutoComposeItemType type = AutoComposeItemType::Hero;
    friend bool operator==(const AutoComposeItem&, const AutoComposeItem&) = default;
};

class VorlakAutoCompose : public engine::Component {
public:
    static engine::Ref<VorlakAutoCompose> Instance;
    static constexpr const char* kExclusiveWindow = "Vorlak/prefab/UI/AutoComposeExclusiveWindow";
    static constexpr const char* kHeroWindow = "Vorlak/prefab/UI/AutoComposeHeroWindow";

    std::deque<AutoComposeItem> autoComposeItems;
    // Where the windows open; the object named "TipsContainer" when not set.
    engine::Ref<engine::GameObject> TipsContainer;

    // Performs every composition that has become possible; true when something was composed.
    bool CheckAutoCompose();
    // Opens the next result's window; does nothing while one is open, since closing it goes on.
    void ShowAutoCompose();
    // A result window is on screen.
    bool isPresenting() const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* OpenWindow(const char* path);
    engine::Ref<engine::GameObject> window_;
};
