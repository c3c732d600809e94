#pragma once
// The world: every scene object, the loaded scenes, time, routines, engine systems, and the one
// frame loop. The order inside a frame is fixed (docs/frame-order.md):
//   1 time advances          2 systems: Input         3 async loads advance
//   4 Start (pending)         4b systems: Services     5 Update (opted-in)      6 systems: Update
//   7 routines                8 LateUpdate             9 systems: LateUpdate
//  10 end-of-frame routines  11 systems: EndOfFrame   12 deferred destruction, scene switch
//  13 systems: Render
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class SceneLoadOperation;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game runs in: the most recently created one still alive.
    static World& Current();
    static bool HasCurrent();

    // ---- time and clocks
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    IRealClock& realClock() const { return *realClock_; }
    ILocalClock& localClock() const { return *localClock_; }
    void SetRealClock(std::shared_ptr<IRealClock> clock) { realClock_ = std::move(clock); }
    void SetLocalClock(std::shared_ptr<ILocalClock> clock) { localClock_ = std::move(clock); }

    // ---- the frame
    // Runs one frame that lasted `unscaledSeconds` of real time.
    void Step(double unscaledSeconds);

    // ---- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object& object);
    // Moves a root object (or the root of `object`) into the scene that survives scene changes.
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Find(std::string_view nameOrPath) const;
    // The live scene object with this instance id (placed in a scene or not), without a walk.
    GameObject* FindById(uint64_t instanceId) const;
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    size_t liveComponentCount() const { return components_.size(); }
    // Changes whenever the shape of the scene changes: an object placed, moved in the tree,
    // (de)activated or gone, a component added or gone, an object renamed, a scene switched.
    // A list gathered by walking the scene stays good while this holds (renderers, cameras,
    // layout elements, objects by name); enabling a component does not change it.
    uint64_t structureVersion() const { return structureVersion_ + Object::renameCount(); }
    void TouchStructure() { ++structureVersion_; }
    // The active objects of this name in the scene, in tree order (active scene, then the
    // persistent one): what the script driver's "click" and the campaign bot look controls up by.
    const std::vector<GameObject*>& FindAllActive(const std::string& name) const;
    // Components that asked for Update/LateUpdate and are registered (idle ones cost nothing).
    size_t tickingComponentCount() const;

    // ---- scenes (files "Scenes/<name>.scene" in the resource store)
    // Replaces the active scene now; false (and a log line) if the scene cannot be read.
    bool LoadSceneImmediate(const std::string& name);
    // Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Loads over the next frames; activation waits for allowSceneActivation.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    // ---- async work advanced once a frame
    void AddAsync(std::shared_ptr<AsyncOperation> op) { async_.push_back(std::move(op)); }

    // ---- routines
    RoutineRunner& routines() { return routines_; }

    // ---- application events, sent to every component
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Destroys everything (OnDisable/OnDestroy run); the world is empty afterwards.
    void Shutdown();

    // ---- systems
    template <class T>
    T& GetOrAddSystem() {
        if (T* s = GetSystem<T>()) return *s;
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        systems_.push_back({typeid(T), std::move(sys)});
        SortSystems();
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& [type, sys] : systems_)
            if (type == typeid(T)) return static_cast<T*>(sys.get());
        return nullptr;
    }

    // ---- used by GameObject, Transform and Component
    void Reparent(GameObject& object, Transform* parent, bool worldPositionStays);
    std::vector<std::shared_ptr<GameObject>>& SiblingsOfRoot(GameObject& root);
    void RegisterComponent(Component& component);
    void RejoinUpdates(Component& component);
    void LeaveUpdates(Component& component);
    void ForgetObject(GameObject& object);
    void SetComponentEnabled(Component& component, bool enabled);
    void SetObjectActive(GameObject& object, bool active);
    // Places a new detached object tree (built with activation held) into the scene and wakes it.
    void AttachNew(std::shared_ptr<GameObject> object, Transform* parent);
    std::shared_ptr<GameObject> NewDetached(std::string name);
    void ForEachRoot(const std::function<void(GameObject&)>& fn) const;
    // Tells the systems that `object`'s children or activity changed (System::OnTreeChanged).
    void NotifyTree(GameObject& object);

private:
    void Propagate(GameObject& object, bool parentActive);
    bool IsPlaced(const GameObject& object) const;
    void RegisterTree(GameObject& object);
    void JoinUpdates(Component& component);
    void RunTicks(bool late);
    struct Tick;
    void InsertTick(const Tick& t);
    void MergeJoiningTicks();
    void CompactTicks();
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunSystems(FramePhase phase);
    void SortSystems();
    void RunStarts();
    void AdvanceAsync();
    void ProcessDestroyQueue();
    void TearDown(GameObject& object, std::vector<std::shared_ptr<Object>>& graveyard);
    void TearDownComponent(Component& c);
    void DetachOwned(GameObject& object, std::vector<std::shared_ptr<Object>>& graveyard);
    void ReplaceActiveScene(const std::string& name, const struct SceneAssetData* data);
    void ProcessSceneSwitch();

    // Declared first so that it outlives the scenes, whose objects leave it as they go.
    std::unordered_map<uint64_t, GameObject*> objectsById_;
    Time time_;
    std::shared_ptr<IRealClock> realClock_;
    std::shared_ptr<ILocalClock> localClock_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<Component*> components_;  // live components, registration order; compacted after destruction
    // Components filed for per-frame updates, sorted by (order, registration); a component leaves
    // before it is freed, as a hole (null) closed before and after each pass. Keys and components
    // sit in two parallel lists so that the pass walks plain pointers.
    struct TickKey {
        int order;
        uint64_t seq;
    };
    struct Tick {
        int order;
        uint64_t seq;
        Component* component;
    };
    std::vector<TickKey> tickKeys_;
    std::vector<Component*> tickers_;
    std::vector<Tick> joiningTicks_;  // joined during a pass; merged after it
    size_t staleTicks_ = 0;
    bool ticking_ = false;
    uint64_t nextSeq_ = 0;
    std::vector<std::weak_ptr<Component>> startQueue_;
    std::vector<std::weak_ptr<Object>> destroyQueue_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    std::vector<std::shared_ptr<SceneLoadOperation>> sceneLoads_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    RoutineRunner routines_;
    bool shuttingDown_ = false;
    uint64_t structureVersion_ = 0;
    // Active objects by name, built on demand for one structure version.
    mutable std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    mutable uint64_t byNameVersion_ = ~uint64_t{0};
};

// A scene load in progress: progress stops at 0.9 until allowSceneActivation, then the scene
// switches at the end of that frame and the operation is done.
class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string name) : name_(std::move(name)) {}
    bool allowSceneActivation = true;
    float progress() const override { return progress_; }
    const std::string& sceneName() const { return name_; }
    bool failed() const { return failed_; }
    void Advance(World& world) override;

private:
    friend class World;
    std::string name_;
    float progress_ = 0;
    int stage_ = 0;
    bool failed_ = false;
    std::shared_ptr<const struct SceneAssetData> data_;
};

}  // namespace engine
