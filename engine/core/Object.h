#pragma once
// The root of scene objects and components: a name, a process-unique id, and the destruction
// state. Objects are always owned by shared_ptr (the world's tree); everyone else keeps a Ref.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        ++renames_;
    }
    // Counts renames anywhere: lists of objects by name are rebuilt after one.
    static uint64_t renameCount() { return renames_; }
    uint64_t instanceId() const { return id_; }

    // True from the moment Destroy was asked for; the object goes at the end of the frame.
    bool isDestroying() const { return destroyRequested_; }
    // True once destruction has run (OnDestroy called); Refs read empty from then on.
    bool isDestroyed() const { return destroyed_; }

    // Deferred to the end of the frame; asking twice is harmless.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }

    std::weak_ptr<const void> LifeToken() const { return weak_from_this(); }

protected:
    Object();

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    static inline uint64_t renames_ = 0;
    uint64_t id_;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
