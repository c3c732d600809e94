#pragma once
// Mouse and touch as pointers with phases. Platform events pushed during a frame become, at the
// frame's Input phase, one Touch per pointer: Began for exactly one frame, then Moved or
// Stationary, then Ended (or Canceled) for one frame. A press and release that arrive in the same
// frame are spread over two frames, so every press is seen. The mouse is pointer 0 and also
// shows as a touch, so the game's touch code works with the mouse. Positions are screen pixels,
// origin top-left, y down.
//
// A Touch is the pointer's state at the end of the frame: a press, some moves and a release that
// a slow frame delivers together would show only as where it ended. Code that follows a gesture
// (a drag) reads pointerEvents() instead: every press, move and release applied this frame, in
// the order they came, under the same rule that holds a release over to the frame after its press.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/platform/PlatformEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One press, move or release of a pointer as it came (Stationary never shows here).
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;   // since the last frame
    Vec2 startPosition;   // where it began
    TouchPhase phase = TouchPhase::Began;
};

class InputSystem final : public System {
public:
    static InputSystem& Install(World& world);
    // The installed system of the current world, or nullptr.
    static InputSystem* Current();

    void Run(FramePhase phase, World& world) override;
    int Order() const override { return -100; }

    // Queues an event for the next Input phase (pointer, text and key events; others ignored).
    void Push(const PlatformEvent& e);

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // This frame's pointer events in order of arrival.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }

    // The mouse (pointer 0), by button number as desktop code asks for it.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }

    // Typed this frame (UTF-8) and keys pressed this frame.
    const std::string& inputString() const { return text_; }
    const std::vector<Key>& keysDown() const { return keys_; }

private:
    void Apply();
    std::vector<PlatformEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    Vec2 mousePosition_;
    std::string text_;
    std::vector<Key> keys_;
};

}  // namespace engine
