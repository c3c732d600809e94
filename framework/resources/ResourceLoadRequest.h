#pragma once
// A background load from the resource store: it reads its asset when the world next advances its
// async operations, so a waiter always resumes on a later frame, also when nothing is found.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Resources.h"
#include "engine/core/Routine.h"

namespace net::quillfen {

class ResourceLoadRequest final : public engine::AsyncOperation {
public:
    ResourceLoadRequest(std::string path, std::type_index type) : path_(std::move(path)), type_(type) {}
    void Advance(engine::World& world) override {
        asset_ = engine::Resources::Get().LoadAsset(type_, path_);
        Finish();
    }
    // nullptr when the path names no asset of the type.
    const std::shared_ptr<engine::Asset>& asset() const { return asset_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::type_index type_;
    std::shared_ptr<engine::Asset> asset_;
};

}  // namespace net::quillfen
