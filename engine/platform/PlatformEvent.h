#pragma once
// What a back end reports from the operating system, in window pixels (origin top-left, y down).
// The mouse's left button and every finger are pointers; id 0 is the mouse, fingers count from 1.
#include <string>

namespace engine {

enum class Key { None, Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab };

struct PlatformEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        TextInput,   // `text` holds UTF-8 typed by the user
        KeyDown,     // `key`
        FocusLost,   // the application goes to the background: pause
        FocusGained, // back to the foreground: resume
        Resized,     // `x`, `y` hold the new window size
        Quit,
        Exposed,     // the window's pixels were lost (uncovered, restored): show the frame again
    };
    Kind kind = Kind::Quit;
    int pointerId = 0;
    float x = 0, y = 0;
    Key key = Key::None;
    std::string text;

    static PlatformEvent Pointer(Kind kind, int id, float x, float y) {
        PlatformEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.x = x;
        e.y = y;
        return e;
    }
};

}  // namespace engine
