/*
 * Maps names such as "PlayAudio.PlaySE1" to functions and runs them for calls listed in template
 * data. Registrations fill the map, ReadActionCalls turns the data into target and name pairs, and
 * Invoke looks the name up at the time of the call. Failures are logged and do not stop the
 * caller.
 */
#include "engine/ui/UIActions.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

UIActions& UIActions::Get() {
    // Built on first use, so registrations made by static objects in other source files work in
    // whatever order those are initialised.
    static UIActions instance;
    return instance;
}

bool UIActions::Add(std::string name, Call call) {
    // A name added again replaces the earlier call. The result is there to initialise the static
    // bool in QF_REGISTER_UI_ACTION.
    calls_[std::move(name)] = std::move(call);
    return true;
}

const UIActions::Call* UIActions::Find(std::string_view name) const {
    auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
}

void UIActionCall::Invoke() const {
    GameObject* go = target.get();
    if (!go) return;  // the target is gone: nothing to call
    const UIActions::Call* c = UIActions::Get().Find(call);
    if (!c) {
        Log::Error("no UI action " + call);
        return;
    }
    if (!(*c)(*go)) Log::Error("UI action " + call + ": no such component on " + go->name());
}

std::vector<UIActionCall> ReadActionCalls(FieldReader& reader, std::string_view key) {
    std::vector<UIActionCall> out;
    const nlohmann::json* list = reader.Raw(key);
    if (!list) return out;
    if (!list->is_array()) {
        Log::Error(reader.where() + ": " + std::string(key) + " must be a list");
        return out;
    }
    for (const auto& item : *list) {
        if (!item.is_object() || !item.contains("call") || !item["call"].is_string()) {
            Log::Error(reader.where() + ": " + std::string(key) + " entry needs a \"call\"");
            continue;
        }
        UIActionCall a;
        a.call = item["call"].get<std::string>();
        // A missing or non-string target falls back to ".".
        const std::string path = item.contains("target") && item["target"].is_string() ? item["target"].get<std::string>() : ".";
        GameObject* go = reader.ResolvePath(path);
        if (!go) {
            Log::Error(reader.where() + ": " + std::string(key) + " target not found: " + path);
            continue;
        }
        // An unknown action is reported at load but kept, since Invoke searches again and the name
        // may be registered by then.
        if (!UIActions::Get().Find(a.call)) Log::Error(reader.where() + ": unknown UI action " + a.call);
        a.target = Ref<GameObject>(go);
        out.push_back(std::move(a));
    }
    return out;
}

}  // namespace engine
