#pragma once
// A loaded scene: a name and the root objects it owns. The world keeps the active scene and the
// scene of objects marked to survive scene changes.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class World;
    friend class Transform;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
