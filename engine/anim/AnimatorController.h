#pragma once
// The data of an animation controller, read from a JSON text resource (or inline in a template):
//   { "parameters":  [ {"name": "islandType", "type": "int", "default": 0},
//                      {"name": "run", "type": "bool"}, {"name": "open", "type": "trigger"} ],
//     "defaultState": "idle",
//     "clips":  [ {"name": "lift", "length": 0.15, "loop": false,
//                  "events": [ {"time": 0.15, "function": "AnimationStep", "string": "Lifted"} ],
//                  "curves": [ {"property": "localPosition.y", "keys": [[0, 0], [0.15, 2]],
//                               "relative": false} ]} ],
//     "states": [ {"name": "idle", "clip": "idle", "speed": 1,
//                  "behaviours": [ {"type": "AnimatorEvent", ...settings} ]} ],
//     "transitions": [ {"from": "idle", "to": "lift",   // "from": "any" leaves any state
//                       "conditions": [ {"param": "islandType", "mode": "equals", "value": 1} ],
//                       "exitTime": 0.9} ] }                 // normalised; omitted: none
// Condition modes: "if" / "ifNot" (bools and triggers), "equals", "notEqual", "greater", "less".
// Curve properties: localPosition, localScale, localEuler, each whole or ".x" ".y" ".z"; and
// "param:<name>", which drives a float parameter that components can read (a glow, a fade).
// Transitions switch at once (no blending): the flows wait on clip timing, not on looks.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class AnimParamType { Float, Int, Bool, Trigger };

struct AnimParamDef {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultValue = 0;
};

struct AnimEventDef {
    float time = 0;
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

enum class CurveProperty { LocalPosition, LocalScale, LocalEuler, Parameter };

struct AnimCurveDef {
    CurveProperty property = CurveProperty::LocalPosition;
    int axis = -1;  // 0..2, or -1 for all three (keys then carry [t, x, y, z] or [t, v])
    int param = -1;         // CurveProperty::Parameter: index of the float parameter
    bool relative = false;  // offsets from the value when the state began
    struct Key { float time; float x, y, z; };
    std::vector<Key> keys;  // sorted by time
    // The value at `time` (clamped to the first and last key).
    void Evaluate(float time, float& x, float& y, float& z) const;
};

struct AnimClipDef {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimEventDef> events;  // sorted by time
    std::vector<AnimCurveDef> curves;
};

struct AnimBehaviourDef {
    std::string type;
    nlohmann::json settings;
};

struct AnimStateDef {
    std::string name;
    int clip = -1;  // index into clips, -1: an empty state of length 0
    float speed = 1;
    std::vector<AnimBehaviourDef> behaviours;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimConditionDef {
    int param = -1;
    ConditionMode mode = ConditionMode::If;
    float value = 0;
};

struct AnimTransitionDef {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<AnimConditionDef> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;  // for "any" transitions
};

class AnimatorController {
public:
    // Parses a controller; problems are logged with `where` and the faulty parts left out.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& data, const std::string& where);
    // Loads (and caches) the controller stored at a resource path; nullptr if missing or unreadable.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

    std::vector<AnimParamDef> parameters;
    std::vector<AnimClipDef> clips;
    std::vector<AnimStateDef> states;
    std::vector<AnimTransitionDef> transitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;
    int FindParam(std::string_view name) const;
    int FindClip(std::string_view name) const;
};

}  // namespace engine
