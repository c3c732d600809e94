#pragma once
// Writes the player's input as a script for the driver (--record FILE): every press, pointer move
// and release with its point, typed text and keys, each at the logical step where it happened,
// so that "--script FILE" with the same options plays the session again. Pointer positions are
// written in reference-canvas units.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

class InputRecorder {
public:
    // False (logged) when the file cannot be written. `header` goes first, as comment lines: what
    // a replay needs besides the script (the options, the profile it started from).
    bool Open(const std::filesystem::path& file, const std::vector<std::string>& header = {});
    // After each logical step: what that step's input phase saw.
    void AfterStep(engine::World& world, int64_t step);
    bool isOpen() const { return out_.is_open(); }
    // At the end of the session, after `steps` steps in all.
    void Finish(int64_t steps);

    // "press X Y", "move X Y" or "release X Y" at a reference-canvas point.
    static std::string PointLine(const char* command, engine::Vec2 canvas);

private:
    void Emit(int64_t step, const std::string& line);
    engine::Vec2 ToCanvas(engine::World& world, engine::Vec2 screen) const;
    std::ofstream out_;
    int64_t cursor_ = 0;  // the step the next command's first input lands in
    bool pressed_ = false;
};
