/*
 * Handles the parameterless side of the bus and logs refused calls. The first AddListener on a key
 * creates its shared holder and so fixes its kind. EventTrigger checks that kind, then CallPlain
 * runs a snapshot of the list; typed publishes take the same path when the key is parameterless.
 */
#include "framework/events/EventCenter.h"

#include "engine/core/Log.h"
#include "framework/core/TypeNames.h"

namespace net::quillfen {

void EventCenter::AddListener(Key<> key, engine::Action action) {
    auto found = eventMap_.find(key.name);
    if (found == eventMap_.end()) found = eventMap_.emplace(std::string(key.name), std::make_shared<EventInfo>()).first;
    // Must precede the move below, because the tie copies the action for later removal.
    TieToReceiver(action, found->second, [](IEventInfo& h, const engine::Action& d) { h.RemovePlain(d); });
    found->second->AddPlain(std::move(action));
}

void EventCenter::RemoveListener(Key<> key, const engine::Action& action) {
    if (auto found = eventMap_.find(key.name); found != eventMap_.end()) found->second->RemovePlain(action);
}

void EventCenter::EventTrigger(Key<> key) {
    auto found = eventMap_.find(key.name);
    if (found == eventMap_.end()) return;
    std::shared_ptr<IEventInfo> holder = found->second;
    // A typed key is refused for lack of an argument; the check also makes the cast below valid.
    if (holder->kind != typeid(void)) {
        Mismatch(key.name, "EventTrigger", typeid(void), holder->kind);
        return;
    }
    CallPlain(key.name, static_cast<EventInfo&>(*holder));
}

void EventCenter::CallPlain(std::string_view key, const EventInfo& info) {
    const auto snapshot = info.actions.snapshot();
    // Liveness is tested just before each call, so a receiver destroyed by an earlier listener is
    // skipped.
    for (const auto& action : *snapshot)
        if (action.alive()) SafeCall(key, action);
}

size_t EventCenter::ListenerCount(std::string_view eventKey) const {
    auto found = eventMap_.find(eventKey);
    if (found == eventMap_.end()) return 0;
    return found->second->Count();
}

void EventCenter::Mismatch(std::string_view key, const char* op, std::type_index asked, std::type_index bound) {
    auto name = [](std::type_index t) { return t == typeid(void) ? std::string("无参数") : PrettyTypeName(t); };
    engine::Log::Error("EventCenter." + std::string(op) + " \"" + std::string(key) + "\": 参数类型 " + name(asked) +
                       " 与该事件已绑定的类型 " + name(bound) + " 不符, 已忽略");
}

}  // namespace net::quillfen
