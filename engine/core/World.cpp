#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World()
    : realClock_(std::make_shared<SystemRealClock>()),
      localClock_(std::make_shared<SystemLocalClock>()),
      activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    static bool loaderRegistered = false;
    if (!loaderRegistered) {
        RegisterTemplateLoader();
        loaderRegistered = true;
    }
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    Shutdown();
    if (g_current == this) g_current = previous_;
}

World& World::Current() {
    if (!g_current) {
        // Code that runs before any world exists still gets one rather than a crash.
        static World fallback;
        Log::Error("没有运行中的 World, 使用默认 World");
        return fallback;
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frame

void World::Step(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * std::max(time_.timeScale, 0.0f);
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledSeconds;
    if (auto* manual = dynamic_cast<ManualRealClock*>(realClock_.get()); manual && manual->followFrames())
        manual->AdvanceSeconds(unscaledSeconds);

    RunSystems(FramePhase::Input);
    AdvanceAsync();
    RunStarts();

    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabledCalled_ && !c->isDestroying()) c->Update();
    }
    RunSystems(FramePhase::Update);
    routines_.Resume(*this, false);
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabledCalled_ && !c->isDestroying()) c->LateUpdate();
    }
    RunSystems(FramePhase::LateUpdate);
    routines_.Resume(*this, true);
    RunSystems(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
    ProcessSceneSwitch();
    RunSystems(FramePhase::Render);
}

void World::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Run(phase, *this);
}

void World::SortSystems() {
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a.second->Order() < b.second->Order(); });
}

void World::RunStarts() {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& weak : queue) {
        auto c = weak.lock();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->isDestroying() || c->isDestroyed()) continue;
        if (!c->enabledCalled_) continue;  // queued again when next enabled
        c->started_ = true;
        c->Start();
    }
}

void World::AdvanceAsync() {
    auto ops = async_;
    for (auto& op : ops)
        if (!op->isDone()) op->Advance(*this);
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](const auto& op) { return op->isDone(); }),
                 async_.end());
}

// ---------------------------------------------------------------- objects

std::shared_ptr<GameObject> World::NewDetached(std::string name) {
    return std::make_shared<GameObject>(*this, std::move(name));
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto go = NewDetached(std::move(name));
    GameObject& ref = *go;
    AttachNew(std::move(go), parent);
    return ref;
}

void World::AttachNew(std::shared_ptr<GameObject> object, Transform* parent) {
    GameObject& go = *object;
    bool parentActive;
    if (parent) {
        go.transform_.parent_ = parent;
        parent->children_.push_back(std::move(object));
        parentActive = parent->gameObject().activeInHierarchy_;
    } else {
        go.scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(object));
        parentActive = true;
    }
    Propagate(go, parentActive);
}

std::vector<std::shared_ptr<GameObject>>& World::SiblingsOfRoot(GameObject& root) {
    Scene* s = root.scene_ ? root.scene_ : activeScene_.get();
    return s->roots_;
}

void World::Reparent(GameObject& object, Transform* parent, bool worldPositionStays) {
    Transform& t = object.transform_;
    const Vec3 pos = t.position();
    const Quat rot = t.rotation();
    const Vec3 scale = t.lossyScale();
    const bool wasActive = object.activeInHierarchy_;

    // Take ownership out of the old place.
    std::shared_ptr<GameObject> self;
    auto& oldList = t.parent_ ? t.parent_->children_ : SiblingsOfRoot(object);
    auto it = std::find_if(oldList.begin(), oldList.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == oldList.end()) return;  // detached objects are not moved
    self = std::move(*it);
    oldList.erase(it);

    Scene* scene = object.scene();
    t.parent_ = parent;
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
        t.setLocalScale({safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)});
    }
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    if ((parentActive && object.activeSelf_) != wasActive) Propagate(object, parentActive);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform_.root().gameObject();
    if (root.scene_ == persistentScene_.get()) return;
    auto& list = SiblingsOfRoot(root);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    root.scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(self));
}

void World::ForEachRoot(const std::function<void(GameObject&)>& fn) const {
    auto roots = activeScene_->roots_;
    roots.insert(roots.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    for (auto& r : roots) fn(*r);
}

GameObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // A bare name may be anywhere in a tree; a path starts at a root.
    std::function<GameObject*(GameObject&)> search = [&](GameObject& go) -> GameObject* {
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
    components_.push_back(&c);
    if (c.owner_->activeInHierarchy_) {
        if (!c.awoken_) {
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
    if (!c.started_ && !c.startQueued_ && c.enabledCalled_) {
        c.startQueued_ = true;
        startQueue_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void World::SetComponentEnabled(Component& c, bool enabled) {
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
}

void World::Propagate(GameObject& go, bool parentActive) {
    if (go.isDestroyed()) return;
    const bool now = parentActive && go.activeSelf_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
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
    for (auto& child : children)
        if (child->transform_.parent_ == &go.transform_) Propagate(*child, go.activeInHierarchy_);
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object& object) {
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
    c.destroyRequested_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    routines_.StopAllOf(&c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
}

void World::TearDown(GameObject& go, std::vector<std::shared_ptr<Object>>& graveyard) {
    if (go.destroyed_) return;
    go.destroyRequested_ = true;
    auto components = go.components_;
    for (auto& c : components) TearDownComponent(*c);
    auto children = go.transform_.children_;
    for (auto& child : children) TearDown(*child, graveyard);
    go.destroyed_ = true;
    go.activeInHierarchy_ = false;
}

void World::DetachOwned(GameObject& go, std::vector<std::shared_ptr<Object>>& graveyard) {
    auto& list = go.transform_.parent_ ? go.transform_.parent_->children_ : SiblingsOfRoot(go);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &go; });
    if (it != list.end()) {
        graveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::ProcessDestroyQueue() {
    std::vector<std::shared_ptr<Object>> graveyard;
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : queue) {
            auto object = weak.lock();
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
    graveyard.clear();
}

// ---------------------------------------------------------------- scenes

bool World::LoadSceneImmediate(const std::string& name) {
    auto data = ReadSceneFile(name);
    if (!data) return false;
    ReplaceActiveScene(name, data.get());
    return true;
}

void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
    hasPendingScene_ = true;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    op->allowSceneActivation = true;
    sceneLoads_.push_back(op);
    AddAsync(op);
    return op;
}

void SceneLoadOperation::Advance(World& world) {
    // Reading and parsing take a frame each; the scene then waits for activation at 0.9.
    if (stage_ == 0) {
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
    activeScene_ = std::make_unique<Scene>(name);
    // Objects somebody kept in the old scene list (none should remain) move along.
    for (auto& r : old->roots_) {
        r->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(r);
    }
    if (data) BuildScene(*this, *data);
}

void World::ProcessSceneSwitch() {
    for (auto it = sceneLoads_.begin(); it != sceneLoads_.end();) {
        auto& op = *it;
        if (op->failed_) {
            it = sceneLoads_.erase(it);
            continue;
        }
        if (op->stage_ == 2 && op->allowSceneActivation) {
            auto data = op->data_;
            auto keep = op;
            it = sceneLoads_.erase(it);
            ReplaceActiveScene(keep->name_, data.get());
            keep->progress_ = 1.0f;
            keep->Finish();
            continue;
        }
        ++it;
    }
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        LoadSceneImmediate(pendingScene_);
    }
}

// ---------------------------------------------------------------- application

void World::SendApplicationPause(bool paused) {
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
    shuttingDown_ = false;
}

}  // namespace engine
