/*
 * Runs the object world frame by frame: Step advances time, then alternates system phases with
 * component callbacks and ends by destroying what was marked and switching scenes. Scenes own root
 * objects and each transform owns its children, while the component, tick and id lists hold raw
 * pointers that must be dropped before their targets are freed. An object starts detached and is
 * registered and woken once its tree hangs from a scene. Destroy only marks and queues;
 * ProcessDestroyQueue runs the last callbacks and lets go of ownership. Changes to the tree raise
 * structureVersion_, by which the name index knows it is stale.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {
namespace {
// Live worlds in creation order; the current one is the newest still alive, whatever order the
// others go in.
std::vector<World*>& LiveWorlds() {
    // Built on first use, inside the constructor of the first world, so it is finished before any
    // static World is and is destroyed after it. A world's destructor can therefore still erase
    // itself from the list.
    static std::vector<World*> worlds;
    return worlds;
}
World* CurrentOrNull() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }
}

World::World()
    : realClock_(std::make_shared<SystemRealClock>()),
      localClock_(std::make_shared<SystemLocalClock>()),
      activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // The flag is shared by all worlds: the template loader is registered by the first one and not
    // again.
    static bool loaderRegistered = false;
    if (!loaderRegistered) {
        RegisterTemplateLoader();
        loaderRegistered = true;
    }
    LiveWorlds().push_back(this);
}

World::~World() {
    // Shutdown runs while this world is still listed, so OnDisable and OnDestroy callbacks that
    // ask for Current() can still get it. Only then is it erased, by value, since worlds may end
    // in any order.
    Shutdown();
    auto& worlds = LiveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

World& World::Current() {
    World* current = CurrentOrNull();
    if (!current) {
        // Code that runs before any world exists still gets one rather than a crash.
        static World fallback;
        // The fallback's constructor adds it to LiveWorlds, so later calls return at the bottom
        // and this message appears once. A world created afterwards sits behind it in the list and
        // becomes the current one.
        Log::Error("没有运行中的 World, 使用默认 World");
        return fallback;
    }
    return *current;
}

bool World::HasCurrent() { return CurrentOrNull() != nullptr; }

// ---------------------------------------------------------------- frame

void World::Step(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    // The cap applies before the scale: with a frame of 0.5 s, a maximum of 0.1 and a timeScale of
    // 2, deltaTime is 0.2. A negative timeScale counts as 0, so game time can stop but not run
    // backwards; unscaledTime still gets the full 0.5.
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * std::max(time_.timeScale, 0.0f);
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledSeconds;
    realClock_->OnFrame(unscaledSeconds);

    RunSystems(FramePhase::Input);
    AdvanceAsync();
    // Starts run before the ticks, because RunTicks skips a component until started_ is set. One
    // enabled later in the frame gets its Start in the next Step.
    RunStarts();
    RunSystems(FramePhase::Services);
    RunTicks(false);
    RunSystems(FramePhase::Update);
    routines_.Resume(*this, false);
    RunTicks(true);
    RunSystems(FramePhase::LateUpdate);
    routines_.Resume(*this, true);
    RunSystems(FramePhase::EndOfFrame);
    // Both steps come before Render, so that phase already sees a switched-in scene. That scene's
    // Awake calls have run by then, but its Starts wait for the next Step.
    ProcessDestroyQueue();
    ProcessSceneSwitch();
    RunSystems(FramePhase::Render);
}

// ---------------------------------------------------------------- per-frame updates

namespace {
template <class T>
bool TickBefore(const T& a, const T& b) {
    // A lower order goes first and registration breaks ties: (0,5) comes before (0,9), which comes
    // before (1,2). Sequence numbers are unique per component, so two components never compare
    // equal.
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
}
}  // namespace

void World::RunTicks(bool late) {
    if (staleTicks_) CompactTicks();
    MergeJoiningTicks();
    // Components joining during the pass wait for the next one: they have not started yet anyway.
    // One who leaves during the pass leaves a hole, closed once the pass is over.
    ticking_ = true;
    const size_t n = tickers_.size();
    if (late) {
        for (size_t i = 0; i < n; ++i) {
            Component* c = tickers_[i];
            // Checked at each call, not once up front: an earlier component in this pass may have
            // disabled this one, marked it for destruction or left a null in its slot. A disabled
            // component keeps its slot and is just skipped.
            if (c && c->started_ && c->enabledCalled_ && !c->isDestroying()) c->LateUpdate();
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            Component* c = tickers_[i];
            if (c && c->started_ && c->enabledCalled_ && !c->isDestroying()) c->Update();
        }
    }
    ticking_ = false;
    MergeJoiningTicks();
    if (staleTicks_) CompactTicks();
}

// The position found among the keys is used for both lists, which must stay parallel. With keys
// (0,3), (0,7), (5,1), a new (0,5) goes in at index 1. Holes keep their keys, so the search stays
// valid before compaction. Must not run during a pass, since it shifts entries.
void World::InsertTick(const Tick& t) {
    const TickKey key{t.order, t.seq};
    const auto at = std::upper_bound(tickKeys_.begin(), tickKeys_.end(), key, TickBefore<TickKey>);
    const auto index = at - tickKeys_.begin();
    tickKeys_.insert(at, key);
    tickers_.insert(tickers_.begin() + index, t.component);
}

void World::JoinUpdates(Component& c) {
    if (!c.wantsUpdate_ || !c.registered_ || c.destroyed_ || c.inTicks_) return;
    c.inTicks_ = true;
    // Remembers the order the component is filed under, so LeaveUpdates can still find its entry
    // after updateOrder_ has changed.
    c.tickOrder_ = c.updateOrder_;
    const Tick t{c.tickOrder_, c.registrationSeq_, &c};
    if (ticking_) joiningTicks_.push_back(t);
    else InsertTick(t);
}

void World::LeaveUpdates(Component& c) {
    if (!c.inTicks_) return;
    c.inTicks_ = false;
    // A component that joined during the running pass is not in the main lists yet, so dropping
    // its waiting entry is enough and leaves no hole.
    for (auto it = joiningTicks_.begin(); it != joiningTicks_.end(); ++it) {
        if (it->component != &c) continue;
        joiningTicks_.erase(it);
        return;
    }
    // Leaving makes a hole, closed by the next compaction: the list must not move under a running
    // pass, and a scene of thousands going at once must not shift the list once per component.
    // A hole keeps its key, so an earlier hole of this same component may sit just before it.
    const TickKey key{c.tickOrder_, c.registrationSeq_};
    for (auto i = static_cast<size_t>(std::lower_bound(tickKeys_.begin(), tickKeys_.end(), key, TickBefore<TickKey>) -
                                      tickKeys_.begin());
         i < tickKeys_.size() && tickKeys_[i].order == key.order && tickKeys_[i].seq == key.seq; ++i) {
        if (tickers_[i] != &c) continue;
        tickers_[i] = nullptr;
        ++staleTicks_;
        return;
    }
}

// Leaving searches by the stored tickOrder_ and joining files under the current updateOrder_, so
// this moves a component whose order changed. One that no longer wants updates leaves and is
// turned away by JoinUpdates.
void World::RejoinUpdates(Component& c) {
    LeaveUpdates(c);
    JoinUpdates(c);
}

void World::MergeJoiningTicks() {
    if (joiningTicks_.empty()) return;
    auto joining = std::move(joiningTicks_);
    joiningTicks_.clear();
    for (const Tick& t : joining) InsertTick(t);
}

// Closes all holes in one sweep, keeping the order: A, null, B becomes A, B. The write index never
// passes the read index, so no entry is overwritten before it has been read.
void World::CompactTicks() {
    size_t kept = 0;
    for (size_t i = 0; i < tickers_.size(); ++i) {
        if (!tickers_[i]) continue;
        tickers_[kept] = tickers_[i];
        tickKeys_[kept] = tickKeys_[i];
        ++kept;
    }
    tickers_.resize(kept);
    tickKeys_.resize(kept);
    staleTicks_ = 0;
}

// Holes still take up slots: 10 slots with 2 holes and 1 component waiting to join give 9.
size_t World::tickingComponentCount() const { return tickers_.size() + joiningTicks_.size() - staleTicks_; }

void World::RunSystems(FramePhase phase) {
    // Uses an index, not iterators, because a running system may call GetOrAddSystem, which grows
    // and sorts this list.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Run(phase, *this);
}

void World::SortSystems() {
    // Stable, so systems of equal Order() run in the order they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a.second->Order() < b.second->Order(); });
}

void World::RunStarts() {
    // The queue is taken first, so a component enabled by some Start here lands in the fresh queue
    // and starts next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& weak : queue) {
        auto c = weak.lock();
        if (!c) continue;
        // Cleared before the checks below: a component found disabled is dropped here, and
        // EnableComponent could not queue it again while the flag was set.
        c->startQueued_ = false;
        if (c->started_ || c->isDestroying() || c->isDestroyed()) continue;
        if (!c->enabledCalled_) continue;  // queued again when next enabled
        // Set before the call, so that a disable and enable inside Start does not queue a second
        // one.
        c->started_ = true;
        c->Start();
    }
}

void World::AdvanceAsync() {
    // Walks a copy, since Advance may add operations to async_. Those are first advanced next
    // frame.
    auto ops = async_;
    for (auto& op : ops)
        if (!op->isDone()) op->Advance(*this);
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](const auto& op) { return op->isDone(); }),
                 async_.end());
}

// ---------------------------------------------------------------- objects

std::shared_ptr<GameObject> World::NewDetached(std::string name) {
    auto go = std::make_shared<GameObject>(*this, std::move(name));
    // Indexed from birth, so detached objects can be found too. The pointer is raw: ForgetObject
    // has to run before the object is freed, or FindById would read freed memory.
    objectsById_[go->instanceId()] = go.get();
    return go;
}

void World::ForgetObject(GameObject& object) { objectsById_.erase(object.instanceId()); }

GameObject* World::FindById(uint64_t instanceId) const {
    auto it = objectsById_.find(instanceId);
    if (it == objectsById_.end() || it->second->isDestroyed()) return nullptr;
    return it->second;
}

// Only the top of a tree tells: Reparent clears scene_ on an object that gets a parent. The climb
// costs one step per level.
bool World::IsPlaced(const GameObject& object) const {
    const Transform* t = &object.transform_;
    while (t->parent_) t = t->parent_;
    return t->gameObject().scene_ != nullptr;
}

// Objects built detached (a template being read) join the world only when they are placed, so a
// tree that is dropped half-built leaves nothing behind.
void World::RegisterTree(GameObject& object) {
    // Registering a component of an active object runs its Awake, which may add to these lists, so
    // both loops use indexes and read the size afresh.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.registered_ && !c.destroyed_) RegisterComponent(c);
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) RegisterTree(*object.transform_.children_[i]);
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto go = NewDetached(std::move(name));
    GameObject& ref = *go;
    AttachNew(std::move(go), parent);
    return ref;
}

void World::AttachNew(std::shared_ptr<GameObject> object, Transform* parent) {
    GameObject& go = *object;
    ++structureVersion_;
    bool parentActive;
    if (parent) {
        go.transform_.parent_ = parent;
        go.transform_.Touch();
        parent->children_.push_back(std::move(object));
        parentActive = parent->gameObject().activeInHierarchy_;
    } else {
        go.scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(object));
        parentActive = true;
    }
    // Under a parent that is itself detached the object only joins the tree. It is registered and
    // woken with the rest when the top of that tree is placed.
    if (!IsPlaced(go)) return;
    RegisterTree(go);
    Propagate(go, parentActive);
    NotifyTree(parent ? parent->gameObject() : go);
}

// A detached root has no scene and gets the active scene's list, where it will not be found.
// Callers must therefore handle a failed search.
std::vector<std::shared_ptr<GameObject>>& World::SiblingsOfRoot(GameObject& root) {
    Scene* s = root.scene_ ? root.scene_ : activeScene_.get();
    return s->roots_;
}

void World::Reparent(GameObject& object, Transform* parent, bool worldPositionStays) {
    Transform& t = object.transform_;
    // The world pose depends on the chain of parents, so it has to be read before parent_ changes.
    const Vec3 pos = t.position();
    const Quat rot = t.rotation();
    const Vec3 scale = t.lossyScale();
    const bool wasActive = object.activeInHierarchy_;
    ++structureVersion_;

    // Take ownership out of the old place.
    std::shared_ptr<GameObject> self;
    auto& oldList = t.parent_ ? t.parent_->children_ : SiblingsOfRoot(object);
    auto it = std::find_if(oldList.begin(), oldList.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == oldList.end()) return;  // detached objects are not moved
    // While the object is in neither list, self keeps it alive; erasing the entry could otherwise
    // free it.
    self = std::move(*it);
    oldList.erase(it);
    if (t.parent_) NotifyTree(t.parent_->gameObject());

    // Asked before parent_ changes, so an object moved to the top level becomes a root of the
    // scene it was in.
    Scene* scene = object.scene();
    t.parent_ = parent;
    t.Touch();
    if (parent) {
        object.scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        object.scene_ = scene ? scene : activeScene_.get();
        object.scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        t.setPosition(pos);
        t.setRotation(rot);
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
        auto safe = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : v; };
        // Divides out the new parent's scale per axis: world scale 6 under a parent of scale 2
        // becomes local 3. Where the parent's axis is practically 0, the world value is kept
        // instead of dividing by zero.
        t.setLocalScale({safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)});
    }
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    // Callbacks run only if the effective state flips. A move between two active parents brings no
    // OnDisable or OnEnable.
    if ((parentActive && object.activeSelf_) != wasActive) Propagate(object, parentActive);
    NotifyTree(parent ? parent->gameObject() : object);
    // An object marked with a dying parent stays marked; taken out from under it, it must still go
    // at the end of the frame instead of lingering half-destroyed.
    if (object.destroyRequested_ && !object.destroyed_) destroyQueue_.push_back(object.weak_from_this());
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform_.root().gameObject();
    if (root.scene_ == persistentScene_.get()) return;
    ++structureVersion_;
    auto& list = SiblingsOfRoot(root);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    root.scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(self));
}

void World::ForEachRoot(const std::function<void(GameObject&)>& fn) const {
    // The copy holds shared ownership, so fn may create, move or destroy roots without upsetting
    // the loop or freeing the one it is given.
    auto roots = activeScene_->roots_;
    roots.insert(roots.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    for (auto& r : roots) fn(*r);
}

namespace {
void IndexActive(GameObject& go, std::unordered_map<std::string, std::vector<GameObject*>>& out) {
    if (go.activeInHierarchy() && !go.isDestroyed()) out[go.name()].push_back(&go);
    for (const auto& child : go.transform().children()) IndexActive(*child, out);
}
}  // namespace

const std::vector<GameObject*>& World::FindAllActive(const std::string& name) const {
    // byNameVersion_ starts at the largest value, so the first call builds the index. Later calls
    // reuse it until the version moves; the rebuild clears the map, so a returned list must not be
    // kept across structure changes.
    if (byNameVersion_ != structureVersion()) {
        byName_.clear();
        for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
            for (auto& root : scene->roots_) IndexActive(*root, byName_);
        byNameVersion_ = structureVersion();
    }
    static const std::vector<GameObject*> none;
    auto it = byName_.find(name);
    return it == byName_.end() ? none : it->second;
}

GameObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "A/B/C" this is "A", and "B/C" is later looked up below each active root of that name
    // until one matches. Without a slash it is the whole text.
    const std::string_view first = path.substr(0, slash);
    // A bare name may be anywhere in a tree; a path starts at a root.
    std::function<GameObject*(GameObject&)> search = [&](GameObject& go) -> GameObject* {
        // Nothing below an inactive object can be active, so the whole branch is skipped.
        if (!go.activeInHierarchy_ || go.isDestroyed()) return nullptr;
        if (go.name() == path) return &go;
        for (auto& child : go.transform_.children_)
            if (auto* found = search(*child)) return found;
        return nullptr;
    };
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (auto& root : scene->roots_) {
            if (slash == std::string_view::npos) {
                if (auto* found = search(*root)) return found;
            } else if (root->name() == first && root->activeInHierarchy_) {
                Transform* t = root->transform_.Find(path.substr(slash + 1));
                if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- activation

void World::RegisterComponent(Component& c) {
    ++structureVersion_;  // also for an object not placed yet: lists of its tree change
    if (c.registered_) return;
    if (!IsPlaced(*c.owner_)) return;  // RegisterTree picks it up when its object is placed
    c.registered_ = true;
    c.registrationSeq_ = ++nextSeq_;
    components_.push_back(&c);
    JoinUpdates(c);
    if (c.owner_->activeInHierarchy_) {
        if (!c.awoken_) {
            // Set before the call, so that an activation change inside Awake does not run it
            // twice. Awake may also disable or destroy the component, which is why the next test
            // comes after it.
            c.awoken_ = true;
            c.Awake();
        }
        if (c.enabled_ && !c.isDestroying()) EnableComponent(c);
    }
}

void World::EnableComponent(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    // OnEnable may have disabled the component again, hence the second look at enabledCalled_.
    // startQueued_ keeps an enable, disable, enable within one frame down to a single queue entry.
    if (!c.started_ && !c.startQueued_ && c.enabledCalled_) {
        c.startQueued_ = true;
        startQueue_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
    c.EndTies(false);
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    // The wish is stored even while the object is inactive; Propagate acts on it when the object
    // wakes.
    c.enabled_ = enabled;
    if (!c.owner_->activeInHierarchy_ || c.isDestroyed()) return;
    if (enabled) EnableComponent(c);
    else DisableComponent(c);
}

void World::SetObjectActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    const Transform* parent = go.transform_.parent_;
    bool parentActive;
    if (parent) parentActive = parent->gameObject().activeInHierarchy_;
    else parentActive = go.scene_ != nullptr;  // a detached object wakes when it is placed
    Propagate(go, parentActive);
    // The parent's list of active children changed (a root has none to tell about).
    NotifyTree(go.transform_.parent_ ? go.transform_.parent_->gameObject() : go);
}

void World::NotifyTree(GameObject& object) {
    // Shutdown stops the systems before it destroys the objects, so they must not be told about
    // the changes that follow.
    if (shuttingDown_ || !IsPlaced(object)) return;
    for (auto& [type, sys] : systems_) sys->OnTreeChanged(object);
}

// Derives activeInHierarchy_ from the parent's state and activeSelf_, an object before its
// children. It stops where the result does not change: a child switched off by itself stays off
// when its parent wakes, and so does all below it.
void World::Propagate(GameObject& go, bool parentActive) {
    if (go.isDestroyed()) return;
    const bool now = parentActive && go.activeSelf_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    ++structureVersion_;
    auto components = go.components_;  // callbacks may add or remove components
    if (now) {
        for (auto& c : components) {
            if (c->isDestroyed() || !go.activeInHierarchy_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && go.activeInHierarchy_ && !c->isDestroying()) EnableComponent(*c);
        }
    } else {
        for (auto& c : components) {
            if (c->isDestroyed()) continue;
            DisableComponent(*c);
            routines_.StopAllOf(c.get());
        }
    }
    auto children = go.transform_.children_;
    // Callbacks may have moved a child elsewhere, where Reparent has already settled its state, or
    // flipped this object again. Hence the parent check, and the current flag rather than the
    // earlier result.
    for (auto& child : children)
        if (child->transform_.parent_ == &go.transform_) Propagate(*child, go.activeInHierarchy_);
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object& object) {
    // An object already marked, directly or through its parent, is not queued again. Children and
    // components marked below get no queue entry; they end when TearDown reaches them from the top
    // object.
    if (object.destroyRequested_ || object.destroyed_) return;
    object.destroyRequested_ = true;
    destroyQueue_.push_back(object.weak_from_this());
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // Children go with their parent; marking them now makes them read as "being destroyed".
        std::function<void(GameObject&)> mark = [&](GameObject& g) {
            for (auto& child : g.transform_.children_) {
                child->destroyRequested_ = true;
                for (auto& c : child->components_) c->destroyRequested_ = true;
                mark(*child);
            }
        };
        for (auto& c : go->components_) c->destroyRequested_ = true;
        mark(*go);
    }
}

void World::TearDownComponent(Component& c) {
    if (c.destroyed_) return;
    ++structureVersion_;
    c.destroyRequested_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    routines_.StopAllOf(&c);
    LeaveUpdates(c);
    // OnDestroy goes only to components that had Awake, so one whose object was never active ends
    // silently. destroyed_ is set after it, so during the callback the component still reads as
    // being destroyed, not as gone.
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    c.EndTies(true);
}

void World::TearDown(GameObject& go, std::vector<std::shared_ptr<Object>>& graveyard) {
    if (go.destroyed_) return;
    ++structureVersion_;
    go.destroyRequested_ = true;
    // Callbacks may add components or children to the dying object; those go with it too, so
    // keep going until a pass finds nothing left standing.
    for (bool again = true; again;) {
        again = false;
        auto components = go.components_;
        for (auto& c : components) {
            if (c->destroyed_) continue;
            TearDownComponent(*c);
            again = true;
        }
        auto children = go.transform_.children_;
        for (auto& child : children) {
            if (child->destroyed_) continue;
            TearDown(*child, graveyard);
            again = true;
        }
    }
    go.destroyed_ = true;
    go.activeInHierarchy_ = false;
}

// Moves the owning pointer into the graveyard instead of freeing the object, so pointers to it
// hold until the whole queue is done. Only the top object is taken out; its children stay owned by
// it and go along.
void World::DetachOwned(GameObject& go, std::vector<std::shared_ptr<Object>>& graveyard) {
    auto& list = go.transform_.parent_ ? go.transform_.parent_->children_ : SiblingsOfRoot(go);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &go; });
    if (it != list.end()) {
        graveyard.push_back(std::move(*it));
        list.erase(it);
        if (go.transform_.parent_) NotifyTree(go.transform_.parent_->gameObject());
    }
}

void World::ProcessDestroyQueue() {
    std::vector<std::shared_ptr<Object>> graveyard;
    // Callbacks may call Destroy again; looping until the queue is empty ends those objects in
    // this same call.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : queue) {
            auto object = weak.lock();
            // Skips objects already freed, and those torn down earlier with a parent that was also
            // queued.
            if (!object || object->destroyed_) continue;
            if (auto* go = dynamic_cast<GameObject*>(object.get())) {
                TearDown(*go, graveyard);
                DetachOwned(*go, graveyard);
            } else if (auto* c = dynamic_cast<Component*>(object.get())) {
                TearDownComponent(*c);
                auto& list = c->owner_->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
                if (it != list.end()) {
                    graveyard.push_back(std::move(*it));
                    list.erase(it);
                }
            }
        }
    }
    if (graveyard.empty()) return;
    // Forget the raw pointers before the objects go.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_; }),
                      components_.end());
    // Stopped routines' frames hold locals that may still point at their hosts: end them first.
    routines_.DestroyStoppedFrames();
    graveyard.clear();
}

// ---------------------------------------------------------------- scenes

bool World::LoadSceneImmediate(const std::string& name) {
    // Read before anything is destroyed, so a scene that cannot be read leaves the current one
    // untouched.
    auto data = ReadSceneFile(name);
    if (!data) return false;
    ReplaceActiveScene(name, data.get());
    return true;
}

void World::LoadScene(const std::string& name) {
    // There is one pending name, so of several calls in a frame the last wins.
    pendingScene_ = name;
    hasPendingScene_ = true;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    op->allowSceneActivation = true;
    // Listed twice on purpose: async_ drives the reading, while sceneLoads_ lets
    // ProcessSceneSwitch activate the result.
    sceneLoads_.push_back(op);
    AddAsync(op);
    return op;
}

void SceneLoadOperation::Advance(World& world) {
    // Reading and parsing take a frame each; the scene then waits for activation at 0.9.
    if (stage_ == 0) {
        // The first Advance only reports 0.3, the second reads the file and reports 0.9, and later
        // ones change nothing. If activation is allowed, the switch comes at the end of that
        // second frame.
        progress_ = 0.3f;
        stage_ = 1;
    } else if (stage_ == 1) {
        data_ = ReadSceneFile(name_);
        if (!data_) {
            failed_ = true;
            progress_ = 1.0f;
            Finish();
            return;
        }
        progress_ = 0.9f;
        stage_ = 2;
    }
    // stage 2: the world activates it at the end of a frame once allowed.
}

void World::ReplaceActiveScene(const std::string& name, const SceneAssetData* data) {
    // Old scene objects go first, with their OnDisable/OnDestroy, then the new scene wakes.
    auto roots = activeScene_->roots_;
    for (auto& r : roots) Destroy(*r);
    ProcessDestroyQueue();
    auto old = std::move(activeScene_);
    ++structureVersion_;
    // Must be in place before BuildScene, because AttachNew puts parentless objects into
    // activeScene_. Objects of the persistent scene are not touched.
    activeScene_ = std::make_unique<Scene>(name);
    // Objects somebody kept in the old scene list (none should remain) move along.
    for (auto& r : old->roots_) {
        // The old Scene is freed when this function returns, so a root that moves along must not
        // keep pointing at it.
        r->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(r);
    }
    if (data) BuildScene(*this, *data);
}

void World::ProcessSceneSwitch() {
    // The new scene's Awake may start further loads: work on a copy so that nothing it adds moves
    // the list under us, and keep what it added for later frames.
    auto loads = std::move(sceneLoads_);
    sceneLoads_.clear();
    std::vector<std::shared_ptr<SceneLoadOperation>> waiting;
    for (auto& op : loads) {
        if (op->failed_) continue;
        if (op->stage_ == 2 && op->allowSceneActivation) {
            auto data = op->data_;
            ReplaceActiveScene(op->name_, data.get());
            op->progress_ = 1.0f;
            op->Finish();
            continue;
        }
        waiting.push_back(op);
    }
    // Loads still waiting go ahead of those requested during the switch, which keeps them in order
    // of request.
    sceneLoads_.insert(sceneLoads_.begin(), waiting.begin(), waiting.end());
    if (hasPendingScene_) {
        // Cleared before loading, so a LoadScene call from the new scene's Awake stands for the
        // next frame. Coming after the async loads, this scene is the one that remains if both are
        // ready.
        hasPendingScene_ = false;
        LoadSceneImmediate(pendingScene_);
    }
}

// ---------------------------------------------------------------- application

void World::SendApplicationPause(bool paused) {
    // A copy, as a callback may register components and grow the list. The event goes out in
    // registration order and also reaches components that are disabled or not yet awake.
    auto components = components_;
    for (Component* c : components)
        if (!c->destroyed_) c->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
    auto components = components_;
    for (Component* c : components)
        if (!c->destroyed_) c->OnApplicationQuit();
}

void World::Shutdown() {
    if (shuttingDown_) return;
    shuttingDown_ = true;
    // Systems stop while the objects still exist, but are not removed until the objects are gone,
    // so OnDisable and OnDestroy can still look one up.
    for (auto& [type, sys] : systems_) sys->Shutdown(*this);
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        auto roots = scene->roots_;
        for (auto& r : roots) Destroy(*r);
    }
    ProcessDestroyQueue();
    routines_.Clear();
    async_.clear();
    sceneLoads_.clear();
    startQueue_.clear();
    systems_.clear();
    // Lowered again so that the world can be used further; the destructor's own call then clears
    // whatever was added since.
    shuttingDown_ = false;
}

}  // namespace engine
