/*
 * Turns the JSON of an animation controller into the flat tables an animator plays from, and
 * samples curves between their keys. Load fetches the text and hands the parsed JSON to FromJson,
 * which reads parameters, clips, states and transitions in that order, because the later tables
 * refer to the earlier ones by index. Faulty entries are skipped or given a fallback, so one
 * mistake doesn't lose the whole controller. Callers share the result as const, and the stored
 * indexes hold as long as the tables keep their order.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// find() on a JSON value that isn't an object returns end(), so a stray number or string in a list
// reads as the fallback here instead of throwing. Text and List rely on the same.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// A flag of the wrong kind is reported and reads as the fallback, like every other setting here.
bool Flag(const nlohmann::json& j, const char* key, bool fallback, const std::function<void(const std::string&)>& warn) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    warn(std::string("\"") + key + "\" should be true or false");
    return fallback;
}
// Returns a reference into `j`, so `j` must outlive its use. The fallback is static because a
// reference to a local array would dangle; a missing or mistyped list simply loops zero times.
const nlohmann::json& List(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

// Splits at the first dot: "localPosition.y" gives LocalPosition with axis 1, and plain
// "localScale" keeps axis -1 for all three. `prop` and `axis` may already be written when this
// returns false, so the caller must drop the curve then.
bool ParseProperty(const std::string& text, CurveProperty& prop, int& axis) {
    const auto dot = text.find('.');
    const std::string base = text.substr(0, dot);
    if (base == "localPosition") prop = CurveProperty::LocalPosition;
    else if (base == "localScale") prop = CurveProperty::LocalScale;
    else if (base == "localEuler" || base == "localEulerAngles") prop = CurveProperty::LocalEuler;
    else return false;
    axis = -1;
    if (dot == std::string::npos) return true;
    const std::string a = text.substr(dot + 1);
    if (a == "x") axis = 0;
    else if (a == "y") axis = 1;
    else if (a == "z") axis = 2;
    else return false;
    return true;
}

std::optional<ConditionMode> ParseMode(const std::string& m) {
    static const std::map<std::string, ConditionMode> modes = {
        {"if", ConditionMode::If},         {"ifNot", ConditionMode::IfNot},   {"equals", ConditionMode::Equals},
        {"notEqual", ConditionMode::NotEqual}, {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less}};
    auto it = modes.find(m);
    if (it == modes.end()) return std::nullopt;
    return it->second;
}

}  // namespace

// Leaves x, y and z untouched when there are no keys. Between keys the value is linear: with keys
// (0, 0) and (0.15, 2), time 0.06 gives u = 0.4 and a value of 0.8.
void AnimCurveDef::Evaluate(float time, float& x, float& y, float& z) const {
    if (keys.empty()) return;
    if (time <= keys.front().time) { x = keys.front().x; y = keys.front().y; z = keys.front().z; return; }
    if (time >= keys.back().time) { x = keys.back().x; y = keys.back().y; z = keys.back().z; return; }
    // Finds the first key later than `time`. The two early returns above ensure that it exists and
    // has a key before it, so `it - 1` is valid. Where two inner keys share a time, sampling
    // exactly there starts from the later one, which makes a clean step.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    const float span = b.time - a.time;
    const float u = span > 0 ? (time - a.time) / span : 1;
    x = a.x + (b.x - a.x) * u;
    y = a.y + (b.y - a.y) * u;
    z = a.z + (b.z - a.z) * u;
}

// The first match wins, so a later state with a duplicate name can't be reached by name. The same
// holds for parameters and clips below.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}
int AnimatorController::FindParam(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}
int AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// Input that isn't an object gives an empty controller, not nullptr, so callers must be ready for
// one without states.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       const std::string& where) {
    auto c = std::make_shared<AnimatorController>();
    if (!data.is_object()) {
        Log::Error("Animator controller " + where + ": not a JSON object");
        return c;
    }
    const std::function<void(const std::string&)> warn = [&](const std::string& what) {
        Log::Error("Animator controller " + where + ": " + what);
    };

    for (const auto& p : List(data, "parameters")) {
        AnimParamDef def;
        def.name = Text(p, "name");
        const std::string type = Text(p, "type");
        if (type == "float") def.type = AnimParamType::Float;
        else if (type == "int") def.type = AnimParamType::Int;
        else if (type == "bool") def.type = AnimParamType::Bool;
        else if (type == "trigger") def.type = AnimParamType::Trigger;
        else { warn("parameter \"" + def.name + "\" has unknown type \"" + type + "\""); continue; }
        // Values of all parameter types are kept as floats, so a default of true becomes 1 and
        // false becomes 0. A default that is neither boolean nor number reads as 0.
        if (auto it = p.find("default"); it != p.end())
            def.defaultValue = it->is_boolean() ? (it->get<bool>() ? 1.0f : 0.0f) : Num(p, "default", 0);
        if (def.name.empty()) { warn("a parameter without a name"); continue; }
        c->parameters.push_back(std::move(def));
    }

    for (const auto& cj : List(data, "clips")) {
        AnimClipDef clip;
        clip.name = Text(cj, "name");
        clip.length = std::max(0.0f, Num(cj, "length", 0));
        clip.loop = Flag(cj, "loop", false, warn);
        for (const auto& ej : List(cj, "events")) {
            AnimEventDef e;
            // Pulls the event inside the clip: at 0.2 in a clip of 0.15 seconds it moves to 0.15.
            // std::clamp needs its lower bound not above the upper one, which the max with 0 on
            // the length guarantees.
            e.time = std::clamp(Num(ej, "time", 0), 0.0f, clip.length);
            e.function = Text(ej, "function");
            e.floatParameter = Num(ej, "float", 0);
            e.intParameter = static_cast<int>(Num(ej, "int", 0));
            e.stringParameter = Text(ej, "string");
            if (e.function.empty()) { warn("clip \"" + clip.name + "\": an event without a function"); continue; }
            clip.events.push_back(std::move(e));
        }
        // Stable, so events at the same time keep their order from the data.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });
        for (const auto& kj : List(cj, "curves")) {
            AnimCurveDef curve;
            const std::string property = Text(kj, "property");
            // "param:" is six characters long, hence substr(6) for the name. The parameter must
            // already be in the table and be a float; otherwise the curve is dropped.
            if (property.rfind("param:", 0) == 0) {
                curve.property = CurveProperty::Parameter;
                curve.param = c->FindParam(property.substr(6));
                if (curve.param < 0 || c->parameters[curve.param].type != AnimParamType::Float) {
                    warn("clip \"" + clip.name + "\": curve names no float parameter \"" + property.substr(6) + "\"");
                    continue;
                }
            } else if (!ParseProperty(property, curve.property, curve.axis)) {
                warn("clip \"" + clip.name + "\": unknown curve property \"" + Text(kj, "property") + "\"");
                continue;
            }
            curve.relative = Flag(kj, "relative", false, warn);
            for (const auto& key : List(kj, "keys")) {
                if (!key.is_array() || key.size() < 2 || !key[0].is_number()) continue;
                AnimCurveDef::Key k{key[0].get<float>(), 0, 0, 0};
                auto at = [&](size_t i) { return i < key.size() && key[i].is_number() ? key[i].get<float>() : 0.0f; };
                // Four or more entries are time, x, y, z. With two or three, the second entry
                // fills all three components, so [0.15, 2] gives 2 on whichever axis the curve
                // uses.
                if (key.size() >= 4) { k.x = at(1); k.y = at(2); k.z = at(3); }
                else { k.x = k.y = k.z = at(1); }
                curve.keys.push_back(k);
            }
            // Evaluate's binary search depends on this order. Stability keeps keys with equal
            // times as written, which decides the direction of a step.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const AnimCurveDef::Key& a, const AnimCurveDef::Key& b) { return a.time < b.time; });
            if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
        }
        c->clips.push_back(std::move(clip));
    }

    for (const auto& sj : List(data, "states")) {
        AnimStateDef s;
        s.name = Text(sj, "name");
        if (s.name.empty()) { warn("a state without a name"); continue; }
        const std::string clip = Text(sj, "clip");
        if (!clip.empty()) {
            s.clip = c->FindClip(clip);
            // The state is kept with clip -1, so transitions naming it still resolve.
            if (s.clip < 0) warn("state \"" + s.name + "\" names an unknown clip \"" + clip + "\"");
        }
        s.speed = Num(sj, "speed", 1);
        for (const auto& bj : List(sj, "behaviours")) {
            if (!bj.is_object() || Text(bj, "type").empty()) { warn("state \"" + s.name + "\": a behaviour without a type"); continue; }
            // The whole behaviour object is stored as its settings, including the "type" entry.
            s.behaviours.push_back({Text(bj, "type"), bj});
        }
        c->states.push_back(std::move(s));
    }
    if (c->states.empty()) warn("no states");

    for (const auto& tj : List(data, "transitions")) {
        AnimTransitionDef t;
        const std::string from = Text(tj, "from"), to = Text(tj, "to");
        // -1 stands for "any" but is also FindState's answer for an unknown name, so the check
        // below compares the text as well. Without it a misspelt source state would become a
        // transition from any state.
        t.from = from == "any" ? -1 : c->FindState(from);
        t.to = c->FindState(to);
        if ((from != "any" && t.from < 0) || t.to < 0) {
            warn("transition \"" + from + "\" -> \"" + to + "\" names an unknown state");
            continue;
        }
        bool ok = true;
        for (const auto& cj : List(tj, "conditions")) {
            AnimConditionDef cond;
            cond.param = c->FindParam(Text(cj, "param"));
            // A condition without a mode counts as "if".
            auto mode = ParseMode(Text(cj, "mode").empty() ? "if" : Text(cj, "mode"));
            if (cond.param < 0 || !mode) {
                warn("transition \"" + from + "\" -> \"" + to + "\": bad condition on \"" + Text(cj, "param") + "\"");
                // One bad condition drops the whole transition. Leaving out just the condition
                // would let the transition fire more readily than the data asks.
                ok = false;
                break;
            }
            cond.mode = *mode;
            cond.value = Num(cj, "value", 0);
            t.conditions.push_back(cond);
        }
        if (!ok) continue;
        if (auto it = tj.find("exitTime"); it != tj.end() && it->is_number()) t.exitTime = it->get<float>();
        // Without conditions a transition needs an exit time, or it would fire every frame.
        if (t.conditions.empty() && !t.exitTime) t.exitTime = 1.0f;
        t.canTransitionToSelf = Flag(tj, "canTransitionToSelf", false, warn);
        c->transitions.push_back(std::move(t));
    }

    const std::string def = Text(data, "defaultState");
    if (!def.empty()) {
        // Without a "defaultState" entry the index stays 0, the first state listed. An unknown
        // name falls back to the same, since -1 can't index the table.
        c->defaultState = c->FindState(def);
        if (c->defaultState < 0) { warn("unknown default state \"" + def + "\""); c->defaultState = 0; }
    }
    return c;
}

// The cache holds weak pointers, so a controller is shared while someone uses it and freed after
// its last owner lets go; the next call then reads it again. Failed loads aren't cached, so a
// later call retries them.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const AnimatorController>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end())
        if (auto c = it->second.lock()) return c;
    auto text = Resources::Get().ReadText(path);
    if (!text) {
        Log::Error("Animator controller \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    // The last argument turns exceptions off; a syntax error gives a discarded value, tested next.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Animator controller \"" + std::string(path) + "\": not valid JSON");
        return nullptr;
    }
    auto c = FromJson(json, std::string(path));
    cache[std::string(path)] = c;
    return c;
}

}  // namespace engine
