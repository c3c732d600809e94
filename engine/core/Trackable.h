#pragma once
// A lifetime token for plain objects that hand out callbacks (states, helpers): callbacks bound to
// a Trackable are skipped once it is gone. Scene objects and components have their own token.
#include <memory>

namespace engine {

class Trackable {
public:
    Trackable() = default;
    // A copy is a different receiver with a life of its own.
    Trackable(const Trackable&) : token_(std::make_shared<char>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<const void> LifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace engine
