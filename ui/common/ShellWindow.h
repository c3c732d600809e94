#pragma once
// Marks the root of a window (or a tip) for the screen shell. While the window is shown and the
// place it was made under is shown too, the shell lifts it into its own layer above both modes'
// menus; when either is hidden, the window goes back where it was made, so it hides with its
// owner as before. The window's own code opens and closes it as usual (SetActive, Destroy).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShellWindow : public engine::Component {
public:
    enum class Layer { Window, Tip };
    Layer layer = Layer::Window;

    // The place the window was made under (its owner's container).
    engine::Ref<engine::GameObject> home;
    // When it was last shown: windows stack in the order they were opened.
    uint64_t openedAt = 0;
    bool entered = false;  // the opening motion ran since it was last shown
    bool closing = false;  // fading out: still drawn, no longer open (no dim, no input)

    static const std::vector<engine::Ref<ShellWindow>>& All();
    // Comes in again on top of every window open now (the opening motion replays).
    void Restack();
    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
