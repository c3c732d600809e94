/*
 * Turns what the input system saw in each logical step into lines of a driver script. AfterStep
 * writes typed text and keys at once through Emit, but keeps a press open from its first touch to
 * its release, because only then can PressLine tell a tap from a drag. Both paths share cursor_,
 * the step the script has reached so far, and fill any gap before a command with a "frames N"
 * line. Nothing is recorded until Open has succeeded.
 */
#include "app/InputRecorder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace {
constexpr float kRefW = 1080, kRefH = 1920;
constexpr int kMouse = 0;

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Keys outside this list give nullptr, and AfterStep leaves them out of the script.
const char* KeyName(engine::Key k) {
    switch (k) {
        case engine::Key::Backspace: return "Backspace";
        case engine::Key::Delete: return "Delete";
        case engine::Key::Enter: return "Enter";
        case engine::Key::Escape: return "Escape";
        case engine::Key::Left: return "Left";
        case engine::Key::Right: return "Right";
        case engine::Key::Home: return "Home";
        case engine::Key::End: return "End";
        case engine::Key::Tab: return "Tab";
        default: return nullptr;
    }
}
}  // namespace

bool InputRecorder::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::trunc);
    if (!out_) {
        engine::Log::Error("无法写入录制文件 " + file.string());
        return false;
    }
    out_ << "# recorded with --record; replay with the same --seed and --script\n";
    out_.flush();
    return true;
}

engine::Vec2 InputRecorder::ToCanvas(engine::World& world, engine::Vec2 p) const {
    const auto* rs = world.GetSystem<engine::RenderSystem>();
    // Without a render system the screen counts as 540 x 960, half the reference canvas, so (270,
    // 480) becomes (540, 960).
    const float w = rs ? static_cast<float>(rs->screenWidth()) : 540, h = rs ? static_cast<float>(rs->screenHeight()) : 960;
    return {p.x * kRefW / w, p.y * kRefH / h};
}

std::string InputRecorder::PressLine(engine::Vec2 from, engine::Vec2 to, int64_t begin, int64_t end) {
    // A press that ends in the step it began still counts as one step.
    const int64_t steps = std::max<int64_t>(1, end - begin);
    const bool still = std::fabs(to.x - from.x) < 0.5f && std::fabs(to.y - from.y) < 0.5f;
    if (steps == 1 && still) return "tap " + Num(from.x) + " " + Num(from.y);
    // The driver releases at the first step whose elapsed time reaches SECONDS; half a step
    // less than the recorded hold lands the release on the recorded step.
    char secs[32];
    // A 30-step hold gives 29.5 / 60 = 0.491667 s: step 29 (0.483 s) is still short of it, step 30
    // (0.5 s) reaches it.
    std::snprintf(secs, sizeof secs, "%.6f", (static_cast<double>(steps) - 0.5) / 60.0);
    return "drag " + Num(from.x) + " " + Num(from.y) + " " + Num(to.x) + " " + Num(to.y) + " " + secs;
}

void InputRecorder::Emit(int64_t step, const std::string& line, int64_t stepsTaken) {
    // With cursor_ at 10, a key at step 15 writes "frames 5" and leaves cursor_ at 16. A second
    // key in step 15 then needs no wait and moves it to 17.
    if (step > cursor_) out_ << "frames " << (step - cursor_) << '\n';
    out_ << line << '\n';
    out_.flush();
    cursor_ = std::max(cursor_, step) + stepsTaken;
}

void InputRecorder::AfterStep(engine::World& world, int64_t step) {
    if (!out_.is_open()) return;
    const engine::InputSystem* in = world.GetSystem<engine::InputSystem>();
    if (!in) return;
    if (!in->inputString().empty()) Emit(step, "type " + in->inputString(), 1);
    for (engine::Key k : in->keysDown())
        if (const char* name = KeyName(k)) Emit(step, std::string("key ") + name, 1);
    const engine::Touch* t = in->FindTouch(kMouse);
    if (!t) return;
    const engine::Vec2 p = ToCanvas(world, t->position);
    if (t->phase == engine::TouchPhase::Began) {
        pressBegin_ = step;
        pressFrom_ = pressLast_ = p;
    } else if (pressBegin_) {
        pressLast_ = p;
    }
    // A release whose start was not seen has no pressBegin_ and writes nothing.
    if ((t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled) && pressBegin_) {
        const int64_t begin = *pressBegin_;
        pressBegin_.reset();
        // A tap takes two steps (press, release); a drag one more than its hold.
        const std::string line = PressLine(pressFrom_, pressLast_, begin, step);
        // A drag held from step 100 to 130 takes 31 steps, so cursor_ moves from 100 to 131.
        const int64_t taken = line.rfind("tap", 0) == 0 ? 2 : (step - begin) + 1;
        if (begin > cursor_) out_ << "frames " << (begin - cursor_) << '\n';
        out_ << line << '\n';
        out_.flush();
        cursor_ = std::max(cursor_, begin) + taken;
    }
}
