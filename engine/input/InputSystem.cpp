/*
 * Gathers platform events in a queue and turns them, in the Input phase, into the touches, pointer
 * events, text and keys that the game reads. Push appends, Run calls Apply, and Apply rebuilds the
 * frame's state from the queue. Events that must wait go back into the queue for the next frame.
 * The button queries look at touch 0, so they answer for the last Apply.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

InputSystem& InputSystem::Install(World& world) { return world.GetOrAddSystem<InputSystem>(); }

InputSystem* InputSystem::Current() {
    return World::HasCurrent() ? World::Current().GetSystem<InputSystem>() : nullptr;
}

void InputSystem::Push(const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp:
        case K::PointerCancel:
        case K::TextInput:
        case K::KeyDown: queue_.push_back(e); break;
        default: break;
    }
}

// The result points into touches_, so it holds good only until the next Apply, which erases and
// appends.
const Touch* InputSystem::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool InputSystem::GetMouseButton(int button) const {
    const Touch* t = button == 0 ? FindTouch(0) : nullptr;
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool InputSystem::GetMouseButtonDown(int button) const {
    const Touch* t = button == 0 ? FindTouch(0) : nullptr;
    return t && t->phase == TouchPhase::Began;
}
bool InputSystem::GetMouseButtonUp(int button) const {
    const Touch* t = button == 0 ? FindTouch(0) : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

void InputSystem::Run(FramePhase phase, World&) {
    if (phase == FramePhase::Input) Apply();
}

void InputSystem::Apply() {
    using K = PlatformEvent::Kind;
    // Ended touches stayed for one frame to be seen. They go before the queue is read, so a new
    // press with the same id finds no old entry.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Runs parallel to touches_: filled after the erase and extended with each new touch, so index
    // i means the same touch in both.
    std::vector<Vec2> before;
    for (Touch& t : touches_) {
        before.push_back(t.position);
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    text_.clear();
    keys_.clear();
    events_.clear();
    std::vector<PlatformEvent> later;
    std::vector<int> began;  // pointers that began this frame; their release waits a frame
    for (const PlatformEvent& e : queue_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
        // Once an event of a pointer is held over, its later ones must follow, or a move could
        // overtake the release before it.
        const bool deferred = std::any_of(later.begin(), later.end(), [&](const PlatformEvent& l) {
            return l.kind != K::TextInput && l.kind != K::KeyDown && l.pointerId == e.pointerId;
        });
        if (e.kind == K::TextInput) {
            text_ += e.text;
            continue;
        }
        if (e.kind == K::KeyDown) {
            keys_.push_back(e.key);
            continue;
        }
        if (deferred) {
            later.push_back(e);
            continue;
        }
        const Vec2 p{e.x, e.y};
        if (e.kind == K::PointerDown) {
            if (it != touches_.end()) {
                // A second press of a live pointer (lost release): end the old one first.
                later.push_back(e);
                it->phase = TouchPhase::Ended;
                events_.push_back({it->fingerId, it->position, TouchPhase::Ended});
                continue;
            }
            Touch t;
            t.fingerId = e.pointerId;
            t.position = t.startPosition = p;
            t.phase = TouchPhase::Began;
            touches_.push_back(t);
            before.push_back(p);
            began.push_back(e.pointerId);
            events_.push_back({t.fingerId, p, TouchPhase::Began});
        } else if (it == touches_.end()) {
            continue;  // a move or release of a pointer we never saw pressed
        } else if (std::find(began.begin(), began.end(), e.pointerId) != began.end()) {
            if (e.kind == K::PointerMove) {
                it->position = p;  // still Began this frame
                events_.push_back({e.pointerId, p, TouchPhase::Moved});
            } else {
                // Down and up of pointer 3 in one frame: the touch shows Began now, and the held
                // up makes it Ended next frame.
                later.push_back(e);
            }
        } else if (e.kind == K::PointerMove) {
            it->position = p;
            it->phase = TouchPhase::Moved;
            events_.push_back({e.pointerId, p, TouchPhase::Moved});
        } else {
            // A cancel at exactly (0, 0) is taken to carry no position and keeps the last one; a
            // release there counts as it stands.
            it->position = p.x == 0 && p.y == 0 && e.kind == K::PointerCancel ? it->position : p;
            it->phase = e.kind == K::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            events_.push_back({e.pointerId, it->position, it->phase});
        }
    }
    for (size_t i = 0; i < touches_.size() && i < before.size(); ++i) {
        // Net movement of the frame: (10, 10) to (15, 10) and back to (12, 10) gives (2, 0). A new
        // touch is measured from its press.
        touches_[i].deltaPosition = touches_[i].position - before[i];
        if (touches_[i].phase == TouchPhase::Stationary && (touches_[i].deltaPosition.x != 0 || touches_[i].deltaPosition.y != 0))
            touches_[i].phase = TouchPhase::Moved;
    }
    if (const Touch* m = FindTouch(0)) mousePosition_ = m->position;
    // Held events come first next frame, ahead of what Push adds after this.
    queue_ = std::move(later);
}

}  // namespace engine
