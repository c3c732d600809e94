#pragma once
// Writes the player's input as a script for the driver (--record FILE): presses, drags, typed
// text and keys, each at the logical step where it happened, so that "--script FILE" with the
// same seed plays the session again. Pointer positions are written in reference-canvas units.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
}

class InputRecorder {
public:
    // False (logged) when the file cannot be written.
    bool Open(const std::filesystem::path& file);
    // After each logical step: what that step's input phase saw.
    void AfterStep(engine::World& world, int64_t step);
    bool isOpen() const { return out_.is_open(); }

    // The script lines of a press that began at step `begin` and ended at step `end`: a tap
    // when it lasted one step in one place, otherwise a drag that takes as many steps.
    static std::string PressLine(engine::Vec2 from, engine::Vec2 to, int64_t begin, int64_t end);

private:
    void Emit(int64_t step, const std::string& line, int64_t stepsTaken);
    engine::Vec2 ToCanvas(engine::World& world, engine::Vec2 screen) const;
    std::ofstream out_;
    int64_t cursor_ = 0;  // the step the next command's first input lands in
    std::optional<int64_t> pressBegin_;
    engine::Vec2 pressFrom_, pressLast_;
};
