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

// Enough digits for any screen size; trailing zeros dropped.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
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

bool InputRecorder::Open(const std::filesystem::path& file, const std::vector<std::string>& header) {
    out_.open(file, std::ios::trunc);
    if (!out_) {
        engine::Log::Error("无法写入录制文件 " + file.string());
        return false;
    }
    out_ << "# recorded with --record\n";
    for (const std::string& line : header) out_ << "# " << line << '\n';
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

std::string InputRecorder::PointLine(const char* command, engine::Vec2 p) {
    return std::string(command) + " " + Num(p.x) + " " + Num(p.y);
}

void InputRecorder::Emit(int64_t step, const std::string& line) {
    if (step > cursor_) out_ << "frames " << (step - cursor_) << '\n';
    out_ << line << '\n';
    out_.flush();
    // Every recorded command takes its one frame.
    cursor_ = std::max(cursor_, step) + 1;
}

void InputRecorder::Finish(int64_t steps) {
    if (!out_.is_open()) return;
    // The frames after the last input, so that the replay ends on the session's last step: the
    // step in which a replay's script ends is still played, hence one frame less.
    if (steps - 1 > cursor_) out_ << "frames " << (steps - 1 - cursor_) << '\n';
    cursor_ = std::max(cursor_, steps - 1);
    out_.flush();
}

void InputRecorder::AfterStep(engine::World& world, int64_t step) {
    if (!out_.is_open()) return;
    const engine::InputSystem* in = world.GetSystem<engine::InputSystem>();
    if (!in) return;
    if (!in->inputString().empty()) Emit(step, "type " + in->inputString());
    for (engine::Key k : in->keysDown())
        if (const char* name = KeyName(k)) Emit(step, std::string("key ") + name);
    const engine::Touch* t = in->FindTouch(kMouse);
    if (!t) return;
    // Each step's pointer as the input phase saw it: the press, every move and the release with
    // their points, so that a replay carries the block along the same path at the same pace.
    const engine::Vec2 p = ToCanvas(world, t->position);
    switch (t->phase) {
        case engine::TouchPhase::Began:
            pressed_ = true;
            Emit(step, PointLine("press", p));
            break;
        case engine::TouchPhase::Moved:
            if (pressed_) Emit(step, PointLine("move", p));
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (pressed_) Emit(step, PointLine("release", p));
            pressed_ = false;
            break;
        default: break;
    }
}
