#pragma once
// One persistent component that fans the engine's per-frame, destroy, pause and quit callbacks
// out to listener lists, so that plain services can take part in the frame loop. The per-frame
// list runs in the engine's service phase (after Start, before the components' Update) while the
// controller is enabled.
//
// A list keeps registrations in order and allows duplicates; removal takes the last equal one
// ("same function on the same receiver"). A run goes over the list as it stood when the run began:
// additions wait for the next run, and a removed listener not yet reached still runs. Listeners
// whose receiver is gone are skipped and dropped at the next change of the list.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"

namespace net::quillfen {

class MonoController : public engine::Component {
public:
    void AddUpdateEventListener(engine::Action action) { Add(updateEvent_, std::move(action)); }
    void RemoveUpdateEventListener(const engine::Action& action) { Remove(updateEvent_, action); }
    void AddDestoryEventListener(engine::Action action) { Add(destoryEvent_, std::move(action)); }
    void RemoveDestoryEventListener(const engine::Action& action) { Remove(destoryEvent_, action); }
    void AddApplicationQuitEventListener(engine::Action action) { Add(applicationQuitEvent_, std::move(action)); }
    void RemoveApplicationQuitEventListener(const engine::Action& action) { Remove(applicationQuitEvent_, action); }

    size_t updateListenerCount() const { return updateEvent_.size(); }
    size_t applicationQuitListenerCount() const { return applicationQuitEvent_.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    using List = engine::ListenerList<engine::Action>;
    static void Add(List& list, engine::Action action) { list.Add(std::move(action)); }
    static void Remove(List& list, const engine::Action& action) { list.RemoveLast(action); }
    static void Run(const List& list, const char* which);
    void Tick();

    List updateEvent_;
    List destoryEvent_;
    List applicationQuitEvent_;
    bool started_ = false;  // the list first runs in the frame after the controller appeared
};

}  // namespace net::quillfen
