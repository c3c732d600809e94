/*
 * Plays a text script against a running world, one command per line, by pushing the pointer, key
 * and text events a player would cause and by checking what the UI shows. Parsing only trims and
 * stores the lines; a command is examined when its turn comes. BeforeFrame is the engine: it
 * executes lines until one sets a wait, and Tick then spends that wait frame by frame before the
 * next line runs. The first failure sets the status for good, and later calls return it at once.
 */
#include "engine/script/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/FrameDraw.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Script coordinates are given on a 1080 x 1920 page whatever the real screen size; ToScreen
// converts them.
constexpr float kRefW = 1080, kRefH = 1920;
constexpr int kPointer = 0;  // the script presses like the mouse

// Strips the carriage return too, so scripts with Windows line ends read the same. A line of
// blanks gives an empty string.
std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

// The first word and the rest of the line.
std::pair<std::string, std::string> Split(const std::string& s) {
    // "tap 540 960" gives "tap" and "540 960". Blanks around the rest are dropped, but those
    // inside it stay, so "log a  b" keeps both spaces.
    const size_t sp = s.find_first_of(" \t");
    if (sp == std::string::npos) return {s, ""};
    return {s.substr(0, sp), Trim(s.substr(sp + 1))};
}

// About nineteen days of play: far beyond any script, well inside the frame counter.
constexpr long kMaxFrames = 100'000'000;

// `wait` is bounded like `frames`, at the headless step.
constexpr double kMaxWaitSeconds = kMaxFrames / 60.0;

// Numbers only: a word with anything after its number (letters, a NUL byte) or one that is not
// finite is refused.
bool ParseNumbers(const std::string& s, std::vector<double>& out, size_t count) {
    std::istringstream in(s);
    std::string word;
    out.clear();
    while (in >> word) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        // "12px" stops at the p and "1e999" overflows to infinity; both are refused. Values read
        // before the bad word stay in out, so callers use it only on success.
        if (end == word.c_str() || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
        out.push_back(v);
    }
    return out.size() == count;
}

// Writes one line for the object, one per component that has fields, then recurses into the
// children. At depth 2 the object is indented by four spaces and its field lines by six.
void TreeOf(const GameObject& go, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go.name();
    // Inactive in the hierarchy but active itself means that some ancestor is switched off, which
    // is worth telling apart when looking for the cause.
    out += go.activeInHierarchy() ? "" : go.activeSelf() ? " [inactive parent]" : " [inactive]";
    std::string comps;
    for (const auto& c : go.components()) {
        const std::string t = c->TypeName();
        // RectTransform is left out of this short list only; its fields are still printed by the
        // loop below.
        if (t.empty() || t == "RectTransform") continue;
        comps += comps.empty() ? t : ", " + t;
    }
    if (!comps.empty()) out += " (" + comps + ")";
    if (auto* t = go.GetComponent<Text>(); t && !t->text().empty()) out += " \"" + t->text() + "\"";
    out += "\n";
    // Each component's settings as its own field list names them, with their values now.
    for (const auto& c : go.components()) {
        const std::string t = c->TypeName();
        if (t.empty() || c->isDestroyed()) continue;
        const nlohmann::ordered_json fields = FieldReader::Describe(*c);
        if (fields.empty()) continue;
        out.append(static_cast<size_t>(depth + 1) * 2, ' ');
        out += "· " + t;
        bool first = true;
        for (const auto& [key, value] : fields.items()) {
            out += first ? " " : ", ";
            // The replace handler matters: by default the JSON library throws on invalid UTF-8,
            // and one bad string would end the whole dump.
            out += key + "=" + value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            first = false;
        }
        out += "\n";
    }
    for (const auto& child : go.transform().children()) TreeOf(*child, depth + 1, out);
}

}  // namespace

ScriptDriver::ScriptDriver(World& world, const std::filesystem::path& file) : world_(world), name_(file.string()) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(0, "cannot read the script");
        return;
    }
    Parse(in);
}

ScriptDriver::ScriptDriver(World& world, std::string text, std::string name) : world_(world), name_(std::move(name)) {
    std::istringstream in(std::move(text));
    Parse(in);
}

// Read a line at a time within bounds, so that a device or a runaway file (`/dev/zero`) is an
// error with its line, not a process that runs out of memory.
void ScriptDriver::Parse(std::istream& in) {
    std::string raw;
    size_t total = 0;
    int n = 0;
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        raw.clear();
        int c = 0;
        bool any = false;
        while ((c = buf->sbumpc()) != std::char_traits<char>::eof() && c != '\n') {
            any = true;
            // Checked before the byte is stored, so a line of exactly the limit passes and the
            // next byte fails. The counter is raised only after the line, hence n + 1 in the
            // message.
            if (raw.size() >= kMaxLineBytes) {
                Fail(n + 1, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
                return;
            }
            raw.push_back(static_cast<char>(c));
        }
        // End of input with no bytes read is the real end; with bytes read, it is a last line
        // without a newline, which still counts.
        if (c == std::char_traits<char>::eof() && !any) break;
        ++n;
        total += raw.size() + 1;
        if (total > kMaxScriptBytes) {
            Fail(n, "script longer than " + std::to_string(kMaxScriptBytes) + " bytes");
            return;
        }
        std::string t = Trim(raw);
        if (n == 1 && t.rfind("\xEF\xBB\xBF", 0) == 0) t = Trim(t.substr(3));  // a BOM
        if (t.empty() || t[0] == '#') continue;
        // The number of the line in the source is kept, as blank lines and comments are dropped
        // here and the index in lines_ would mislead.
        lines_.push_back({n, t});
        if (c == std::char_traits<char>::eof()) break;
    }
}

// Only records and logs the failure; the caller must still return to stop the work. Messages read
// like "name:12: tap needs X Y".
void ScriptDriver::Fail(int line, const std::string& message) {
    status_ = Status::Failed;
    error_ = name_ + ":" + std::to_string(line) + ": " + message;
    Log::Error(error_);
}

// Scales each axis on its own: on a 540 x 960 screen the point (540, 960) becomes (270, 480).
// Without a renderer that same size is assumed.
Vec2 ScriptDriver::ToScreen(Vec2 r) const {
    const RenderSystem* rs = world_.GetSystem<RenderSystem>();
    const float w = rs ? static_cast<float>(rs->screenWidth()) : 540, h = rs ? static_cast<float>(rs->screenHeight()) : 960;
    return {r.x * w / kRefW, r.y * h / kRefH};
}

void ScriptDriver::Pointer(int kind, Vec2 p) {
    if (InputSystem* in = world_.GetSystem<InputSystem>())
        in->Push(PlatformEvent::Pointer(static_cast<PlatformEvent::Kind>(kind), kPointer, p.x, p.y));
}

std::vector<GameObject*> ScriptDriver::FindActive(const std::string& name) const {
    return world_.FindAllActive(name);
}

const Surface* ScriptDriver::CurrentFrame(World& world) {
    RenderSystem* rs = world.GetSystem<RenderSystem>();
    if (!rs) return nullptr;
    // A stale frame is redrawn with layout, since a line may have changed the scene with no step
    // run after it. The returned surface belongs to the render system, so a later draw may change
    // it.
    if (rs->framesRendered() == 0 || rs->stale()) {
        // Nothing drawn yet, or drawing waits for demand: draw the frame as it stands.
        DrawWholeFrame(world, /*layout*/ true);
    }
    return &rs->frame();
}

bool ScriptDriver::WriteFrame(World& world, const std::filesystem::path& file) {
    const Surface* frame = CurrentFrame(world);
    if (!frame) {
        Log::Error("no renderer: cannot write " + file.string());
        return false;
    }
    return frame->WritePng(file);
}

std::string ScriptDriver::Tree(World& world) {
    std::string out;
    world.ForEachRoot([&](GameObject& root) { TreeOf(root, 0, out); });
    return out;
}

// Advances the current wait by one frame and returns true once it is over. It also runs right
// after the command that set the wait, so "frames 1" returns false now and true at the next frame,
// while "frames 0" goes on at once.
bool ScriptDriver::Tick() {
    using K = PlatformEvent::Kind;
    switch (wait_) {
        case Wait::None: return true;
        case Wait::Frames:
            if (framesLeft_ <= 0) return true;
            --framesLeft_;
            return false;
        // The small tolerance absorbs rounding in the summed step times, which could otherwise
        // cost one frame more.
        case Wait::Seconds: return world_.time().unscaledTime + 1e-9 >= until_;
        case Wait::Monkey: return MonkeyStep();
        case Wait::Tap:
            // Press and release go out in separate frames, so a tap takes two frames and the third
            // call reports it done.
            if (tapStep_ == 0) {
                Pointer(static_cast<int>(K::PointerDown), from_);
                tapStep_ = 1;
                return false;
            }
            if (tapStep_ == 1) {
                Pointer(static_cast<int>(K::PointerUp), from_);
                tapStep_ = 2;
                return false;
            }
            return true;
        case Wait::Drag: {
            if (!dragBegun_) {
                Pointer(static_cast<int>(K::PointerDown), from_);
                dragBegun_ = true;
                dragStart_ = world_.time().unscaledTime;
                return false;
            }
            // A zero duration jumps straight to the end instead of dividing by zero. For a drag of
            // 0.5 s, 0.25 s after the press gives t = 0.5, the midpoint.
            const double t = dragSeconds_ <= 0 ? 1 : (world_.time().unscaledTime - dragStart_) / dragSeconds_;
            const Vec2 p = Vec2::Lerp(from_, to_, static_cast<float>(std::clamp(t, 0.0, 1.0)));
            Pointer(static_cast<int>(K::PointerMove), p);
            if (t >= 1) {
                // `hold` keeps the finger down until `release`.
                if (dragRelease_) Pointer(static_cast<int>(K::PointerUp), to_);
                else holding_ = true;
                // Leaving Wait::Drag also keeps the next call from moving and releasing the
                // pointer again.
                wait_ = Wait::Frames;  // one frame for the release to arrive
                framesLeft_ = 0;
            }
            return false;
        }
    }
    return true;
}

namespace {
// Visits parents before children and skips an inactive subtree whole. The order is fixed by the
// hierarchy, which lets a monkey seed pick the same control again in the same scene.
void CollectControls(GameObject& go, std::vector<Vec2>& out) {
    if (!go.activeInHierarchy()) return;
    if (auto* s = go.GetComponent<Selectable>(); s && s->enabled() && s->interactable) out.push_back(RectOf(go).ScreenCenter());
    for (const auto& child : go.transform().children()) CollectControls(*child, out);
}
}  // namespace

std::vector<Vec2> ScriptDriver::ActiveControlCentres() const {
    std::vector<Vec2> out;
    world_.ForEachRoot([&](GameObject& root) { CollectControls(root, out); });
    return out;
}

// Plays one frame of random input: finish the gesture in progress, else count down the idle
// frames, else start a new gesture. Returns true when the frames are used up and the pointer is
// up.
bool ScriptDriver::MonkeyStep() {
    using K = PlatformEvent::Kind;
    // A beat a second of frames, so whoever watches the run can tell a hang from a slow frame.
    if (monkeyLeft_ > 0 && monkeyLeft_ % kMonkeyBeatFrames == 0) {
        const std::string beat = "monkey: " + std::to_string(monkeyLeft_) + " frames to go";
        if (print) print(beat);
        else Log::Info(beat);
    }
    const Vec2 screen = ToScreen({kRefW, kRefH});
    auto anywhere = [&] {
        // Braces evaluate x before y, so a seed gives the same points in each run; as constructor
        // arguments in parentheses the order would be open.
        return Vec2{std::uniform_real_distribution<float>(0, screen.x)(monkeyRng_),
                    std::uniform_real_distribution<float>(0, screen.y)(monkeyRng_)};
    };
    // Comes before the check for remaining frames, so a gesture begun in time is completed and its
    // pointer released. The run can thus last longer than asked, with monkeyLeft_ below zero.
    if (monkeyDown_) {
        if (monkeyMoves_ > 0) {
            // Dividing by the moves still left gives equal steps that end on the target: from 0 to
            // 100 in 4 moves the fractions 1/4, 1/3, 1/2 and 1 give 25, 50, 75 and 100.
            monkeyAt_ = Vec2::Lerp(monkeyAt_, monkeyTo_, 1.0f / static_cast<float>(monkeyMoves_));
            Pointer(static_cast<int>(K::PointerMove), monkeyAt_);
            --monkeyMoves_;
        } else if (monkeyHold_ > 0) {
            --monkeyHold_;
        } else {
            Pointer(static_cast<int>(K::PointerUp), monkeyAt_);
            monkeyDown_ = false;
        }
        --monkeyLeft_;
        return false;
    }
    if (monkeyLeft_ <= 0) return true;
    --monkeyLeft_;
    if (monkeyIdle_ > 0) {
        --monkeyIdle_;
        return false;
    }
    // Drawn now but spent after this gesture, because the count does not run while the pointer is
    // down.
    monkeyIdle_ = std::uniform_int_distribution<int>(0, 12)(monkeyRng_);
    // One draw decides the gesture: below 0.6 a tap, up to 0.85 a drag, up to 0.95 a hold (moving
    // first when above 0.9), and beyond that the Escape key. Changing a bound shifts what existing
    // seeds replay.
    const float r = std::uniform_real_distribution<float>(0, 1)(monkeyRng_);
    if (r > 0.95f) {
        if (InputSystem* in = world_.GetSystem<InputSystem>()) {
            PlatformEvent e{PlatformEvent::Kind::KeyDown};
            e.key = Key::Escape;
            in->Push(e);
        }
        return false;
    }
    const std::vector<Vec2> controls = ActiveControlCentres();
    // Mostly on something that answers; the rest anywhere, as a finger that misses.
    const bool onControl = !controls.empty() && r < 0.6f;
    monkeyAt_ = onControl ? controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(monkeyRng_)] : anywhere();
    monkeyTo_ = monkeyAt_;
    // With no moves and no hold left, the next frame releases the pointer, which makes a plain
    // tap.
    monkeyMoves_ = 0;
    monkeyHold_ = 0;
    if (r >= 0.6f && r < 0.85f) {  // a drag
        monkeyTo_ = anywhere();
        monkeyMoves_ = std::uniform_int_distribution<int>(3, 40)(monkeyRng_);
    } else if (r >= 0.85f) {  // a hold, perhaps moving
        monkeyHold_ = std::uniform_int_distribution<int>(20, 120)(monkeyRng_);
        if (r > 0.9f) {
            monkeyTo_ = anywhere();
            monkeyMoves_ = std::uniform_int_distribution<int>(3, 30)(monkeyRng_);
        }
    }
    Pointer(static_cast<int>(K::PointerDown), monkeyAt_);
    monkeyDown_ = true;
    return false;
}

// Call once per frame, before the step. Lines that set no wait, such as log, tree or the expect
// checks, run together in the same frame; Finished is reported only after the wait of the last
// line is over.
ScriptDriver::Status ScriptDriver::BeforeFrame() {
    if (status_ != Status::Running) return status_;
    if (!Tick()) return status_;
    // Must be reset, because a command without a wait leaves wait_ alone and the finished one
    // would be ticked again.
    wait_ = Wait::None;
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_++];
        if (!Execute(line)) return status_;
        if (wait_ != Wait::None) {
            if (!Tick()) return status_;
            wait_ = Wait::None;
        }
    }
    if (status_ == Status::Running) status_ = Status::Finished;
    return status_;
}

bool ScriptDriver::Execute(const Line& line) {
    const auto [cmd, rest] = Split(line.text);
    std::vector<double> n;
    auto say = [&](const std::string& s) {
        if (print) print(s);
        else Log::Info(s);
    };
    if (cmd == "frames") {
        // The upper bound is tested while the value is still a double, so the cast to long below
        // cannot overflow.
        if (!ParseNumbers(rest, n, 1) || n[0] < 0 || n[0] != std::floor(n[0]) || n[0] > kMaxFrames) {
            Fail(line.number, "frames needs a whole number from 0 to " + std::to_string(kMaxFrames));
            return false;
        }
        wait_ = Wait::Frames;
        framesLeft_ = static_cast<long>(n[0]);
        return true;
    }
    if (cmd == "wait") {
        if (!ParseNumbers(rest, n, 1) || n[0] < 0 || n[0] > kMaxWaitSeconds) {
            Fail(line.number, "wait needs seconds from 0 to " + std::to_string(static_cast<long>(kMaxWaitSeconds)));
            return false;
        }
        wait_ = Wait::Seconds;
        until_ = world_.time().unscaledTime + n[0];
        return true;
    }
    if (cmd == "tap") {
        if (!ParseNumbers(rest, n, 2)) {
            Fail(line.number, "tap needs X Y");
            return false;
        }
        from_ = ToScreen({static_cast<float>(n[0]), static_cast<float>(n[1])});
        wait_ = Wait::Tap;
        tapStep_ = 0;
        return true;
    }
    if (cmd == "drag" || cmd == "hold") {
        if (!ParseNumbers(rest, n, 5) || n[4] < 0) {
            Fail(line.number, cmd + " needs X1 Y1 X2 Y2 SECONDS");
            return false;
        }
        // Only one pointer is simulated, so a second press needs the first to be released.
        if (holding_) {
            Fail(line.number, cmd + ": the pointer is still held; release it first");
            return false;
        }
        from_ = ToScreen({static_cast<float>(n[0]), static_cast<float>(n[1])});
        to_ = ToScreen({static_cast<float>(n[2]), static_cast<float>(n[3])});
        dragSeconds_ = n[4];
        dragBegun_ = false;
        dragRelease_ = cmd == "drag";
        wait_ = Wait::Drag;
        return true;
    }
    // A press, its moves and its release on lines of their own, one frame each: a drag along
    // any path, as `--record` writes it.
    if (cmd == "press" || cmd == "move") {
        if (!ParseNumbers(rest, n, 2)) {
            Fail(line.number, cmd + " needs X Y");
            return false;
        }
        if (cmd == "press" && holding_) {
            Fail(line.number, "press: the pointer is still held; release it first");
            return false;
        }
        if (cmd == "move" && !holding_) {
            Fail(line.number, "move: nothing is held; press first");
            return false;
        }
        // to_ doubles as the last held position, where a release without coordinates lifts the
        // pointer.
        to_ = ToScreen({static_cast<float>(n[0]), static_cast<float>(n[1])});
        holding_ = true;
        // Sent from here rather than from Tick; the wait of one frame keeps the next line's event
        // in a later frame.
        Pointer(static_cast<int>(cmd == "press" ? PlatformEvent::Kind::PointerDown : PlatformEvent::Kind::PointerMove), to_);
        wait_ = Wait::Frames;
        framesLeft_ = 1;
        return true;
    }
    if (cmd == "release") {
        if (!holding_) {
            Fail(line.number, "release: nothing is held");
            return false;
        }
        if (!rest.empty()) {
            if (!ParseNumbers(rest, n, 2)) {
                Fail(line.number, "release takes nothing or X Y");
                return false;
            }
            to_ = ToScreen({static_cast<float>(n[0]), static_cast<float>(n[1])});
        }
        holding_ = false;
        Pointer(static_cast<int>(PlatformEvent::Kind::PointerUp), to_);
        wait_ = Wait::Frames;  // one frame for the release to arrive
        framesLeft_ = 1;
        return true;
    }
    if (cmd == "click") {
        std::vector<GameObject*> found = FindActive(rest);
        // Keeps objects that can react to a pointer: an enabled graphic that is a raycast target,
        // or a Selectable. A plain container of the same name does not make the name ambiguous.
        std::erase_if(found, [](GameObject* g) {
            for (Graphic* gr : g->GetComponents<Graphic>())
                if (gr->enabled() && gr->raycastTarget) return false;
            return !g->GetComponent<Selectable>();
        });
        if (found.size() != 1) {
            Fail(line.number, "click " + rest + ": " + (found.empty() ? "no active control has this name" : std::to_string(found.size()) + " active controls have this name"));
            return false;
        }
        GameObject& target = *found[0];
        from_ = RectOf(target).ScreenCenter();
        if (UISystem* ui = world_.GetSystem<UISystem>()) {
            GameObject* hit = ui->Raycast(world_, from_);
            // A hit on a child counts too, as when the label lies over the button it belongs to.
            // Anything else at the centre would take the tap, so the line fails instead of
            // pressing the wrong object.
            if (hit != &target && !(hit && hit->transform().IsChildOf(target.transform()))) {
                Fail(line.number, "click " + rest + ": covered by " + (hit ? hit->name() : std::string("nothing that takes pointers")));
                return false;
            }
        }
        wait_ = Wait::Tap;
        tapStep_ = 0;
        return true;
    }
    if (cmd == "type") {
        if (InputSystem* in = world_.GetSystem<InputSystem>()) {
            PlatformEvent e{PlatformEvent::Kind::TextInput};
            // The text goes in as one event, without the blanks at either end of the line.
            e.text = rest;
            in->Push(e);
        }
        wait_ = Wait::Frames;
        framesLeft_ = 1;
        return true;
    }
    if (cmd == "key") {
        static const std::pair<const char*, Key> kKeys[] = {{"Backspace", Key::Backspace}, {"Delete", Key::Delete},
                                                             {"Enter", Key::Enter},         {"Escape", Key::Escape},
                                                             {"Left", Key::Left},           {"Right", Key::Right},
                                                             {"Home", Key::Home},           {"End", Key::End},
                                                             {"Tab", Key::Tab}};
        Key key = Key::None;
        // Names must match exactly, including case; "enter" leaves the key at None and fails the
        // line.
        for (const auto& [name, k] : kKeys)
            if (rest == name) key = k;
        if (key == Key::None) {
            Fail(line.number, "key needs one of Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab");
            return false;
        }
        if (InputSystem* in = world_.GetSystem<InputSystem>()) {
            PlatformEvent e{PlatformEvent::Kind::KeyDown};
            e.key = key;
            in->Push(e);
        }
        wait_ = Wait::Frames;
        framesLeft_ = 1;
        return true;
    }
    if (cmd == "scene") {
        if (rest.empty() || !world_.LoadSceneImmediate(rest)) {
            Fail(line.number, "scene " + rest + ": cannot open it");
            return false;
        }
        wait_ = Wait::Frames;
        framesLeft_ = 1;
        return true;
    }
    if (cmd == "shot") {
        if (rest.empty()) {
            Fail(line.number, "shot needs a file name");
            return false;
        }
        // A caller that sets onShot takes over the writing, and the line then succeeds whatever
        // the callback does.
        if (onShot) {
            onShot(rest);
            return true;
        }
        if (!WriteFrame(world_, rest)) {
            Fail(line.number, "cannot write " + rest);
            return false;
        }
        return true;
    }
    if (cmd == "tree") {
        say(Tree(world_));
        return true;
    }
    if (cmd == "log") {
        say(rest);
        return true;
    }
    if (cmd == "expect-text") {
        // The name ends at the first blank, so an object with a space in its name cannot be
        // checked here. The wanted text was trimmed, so shown text with blanks at its ends does
        // not match.
        const auto [name, want] = Split(rest);
        std::vector<GameObject*> found = FindActive(name);
        std::erase_if(found, [](GameObject* g) { return !g->GetComponent<Text>() && !g->GetComponent<InputField>(); });
        if (found.size() != 1) {
            Fail(line.number, "expect-text " + name + ": " + (found.empty() ? "no active text has this name" : std::to_string(found.size()) + " active texts have this name"));
            return false;
        }
        const InputField* f = found[0]->GetComponent<InputField>();
        // An object with both components is judged by its input field.
        const std::string have = f ? f->text() : found[0]->GetComponent<Text>()->text();
        if (have != want) {
            Fail(line.number, "expect-text " + name + ": wanted \"" + want + "\", shows \"" + have + "\"");
            return false;
        }
        return true;
    }
    if (cmd == "expect-active" || cmd == "expect-inactive") {
        const bool wantActive = cmd == "expect-active";
        if (rest.empty()) {
            Fail(line.number, cmd + " needs a name");
            return false;
        }
        // Several matches are fine here, unlike for click. A name that does not exist at all
        // satisfies expect-inactive.
        const bool active = !FindActive(rest).empty();
        if (active != wantActive) {
            Fail(line.number, cmd + " " + rest + ": " + (active ? "it is active" : "no active object has this name"));
            return false;
        }
        return true;
    }
    if (cmd == "monkey") {
        // The seed limit is the largest 32-bit value, as the number is cast to uint32_t below.
        if (!ParseNumbers(rest, n, 2) || n[0] < 0 || n[0] != std::floor(n[0]) || n[0] > 4294967295.0 || n[1] < 0 ||
            n[1] != std::floor(n[1]) || n[1] > kMaxFrames) {
            Fail(line.number, "monkey needs SEED FRAMES (whole numbers)");
            return false;
        }
        if (holding_) {
            Fail(line.number, "monkey: the pointer is still held; release it first");
            return false;
        }
        monkeyRng_.seed(static_cast<uint32_t>(n[0]));
        monkeyLeft_ = static_cast<long>(n[1]);
        monkeyDown_ = false;
        monkeyIdle_ = 0;
        wait_ = Wait::Monkey;
        return true;
    }
    // Reached only when the line's turn comes, so the lines before a misspelt command have already
    // run.
    Fail(line.number, "unknown command: " + cmd);
    return false;
}

}  // namespace engine
