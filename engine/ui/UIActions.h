#pragma once
// Methods that template data may call from a button's click list, named "<Type>.<Method>", e.g.
//   "onClick": [ { "target": "Panel/Sound", "call": "PlayAudio.PlaySE1" } ]
// A component type offers a method once, at namespace scope in its .cpp:
//   QF_REGISTER_UI_ACTION(PlayAudio, PlaySE1);
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldReader;

class UIActions {
public:
    using Call = std::function<bool(GameObject& target)>;  // false: no such component there
    static UIActions& Get();
    bool Add(std::string name, Call call);
    const Call* Find(std::string_view name) const;

private:
    std::map<std::string, Call, std::less<>> calls_;
};

// One template-configured call: a method on a component of an object of the same file.
struct UIActionCall {
    Ref<GameObject> target;
    std::string call;
    void Invoke() const;
};

// Reads a list of { "target": path, "call": "Type.Method" } under `key`; bad entries are logged
// and skipped.
std::vector<UIActionCall> ReadActionCalls(FieldReader& reader, std::string_view key);

}  // namespace engine

#define QF_UI_ACTION_CONCAT2(a, b) a##b
#define QF_UI_ACTION_CONCAT(a, b) QF_UI_ACTION_CONCAT2(a, b)
#define QF_REGISTER_UI_ACTION(Type, Method)                                                          \
    [[maybe_unused]] static const bool QF_UI_ACTION_CONCAT(qf_ui_action_, __COUNTER__) =                \
        ::engine::UIActions::Get().Add(#Type "." #Method, [](::engine::GameObject& go) {             \
            auto* c = go.GetComponent<Type>();                                                       \
            if (!c) return false;                                                                    \
            c->Method();                                                                             \
            return true;                                                                             \
        })
