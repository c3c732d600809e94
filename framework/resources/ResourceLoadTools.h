#pragma once
// Loads content shipped in the resource store by path: object templates (instantiated on load),
// pictures, materials, sound clips and text resources such as every rule table. A missing object
// is an absent result and one log line; nothing is thrown.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "framework/core/SingletonBase.h"
#include "framework/core/TypeNames.h"
#include "framework/resources/LoadedObject.h"
#include "framework/resources/ResourceLoadRequest.h"

namespace net::quillfen {

class ResourceLoadTools : public SingletonBase<ResourceLoadTools> {
public:
    // The text of the text resource at `path`, or the empty text if there is none.
    std::string ReadResourceFile(std::string_view path) const {
        return engine::Resources::Get().ReadText(path).value_or(std::string());
    }

    // An instance if `path` names an object template, else the text resource there, else nothing.
    LoadedObject Load(std::string_view path);
    // The same, looking only for an object of `type` (TemplateAsset for an instance); prints
    // "同步加载了" when the result is not an instance.
    LoadedObject Load(std::string_view path, std::type_index type);

    // A new instance of the template at `path` (T a scene object or a component on the template's
    // root), or the shared asset of type T; nullptr if absent.
    template <class T>
    LoadResult<T> Load(std::string_view path) {
        if constexpr (IsSceneType<T>) {
            auto asset = engine::Resources::Get().Load<engine::TemplateAsset>(path);
            if (!asset) {
                Missing(path, typeid(T));
                return nullptr;
            }
            return InstanceAs<T>(*asset, path);
        } else {
            auto asset = engine::Resources::Get().Load<T>(path);
            if (!asset) Missing(path, typeid(T));
            return asset;
        }
    }

    // Calls `callback` exactly once, on a later frame, with what Load<T> would give (nullptr when
    // nothing is found). The load runs on the persistent MonoTools host, so it finishes across
    // scene changes; a callback whose receiver is gone by then is skipped.
    template <class T>
    void LoadAsync(std::string_view path, engine::Delegate<void(LoadResult<T>)> callback) {
        using AssetType = std::conditional_t<IsSceneType<T>, engine::TemplateAsset, T>;
        auto request = std::make_shared<ResourceLoadRequest>(std::string(path), typeid(AssetType));
        if (MonoTools::Instance().StartRoutine(AsyncRoutine<T>(request, std::move(callback))) == 0)
            engine::Log::Error("异步加载无法开始: " + std::string(path));
    }

    // An instance of `asset` as T: the root object, or T on its root. A template without T on its
    // root gives nullptr, and the instance is destroyed again rather than left in the scene.
    template <class T>
    static T* InstanceAs(const engine::TemplateAsset& asset, std::string_view path) {
        engine::GameObject* go = engine::Instantiate(asset);
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return go;
        } else {
            if (T* c = go->GetComponent<T>()) return c;
            engine::Log::Error("对象模板 " + std::string(path) + " 的根上没有 " + PrettyTypeName(typeid(T)));
            engine::Object::Destroy(go);
            return nullptr;
        }
    }
    static void Missing(std::string_view path, std::type_index type) {
        engine::Log::Error("资源不存在: " + std::string(path) + " (" + PrettyTypeName(type) + ")");
    }

private:
    friend class SingletonBase<ResourceLoadTools>;
    ResourceLoadTools() = default;

    template <class T>
    static engine::Routine AsyncRoutine(std::shared_ptr<ResourceLoadRequest> request,
                                        engine::Delegate<void(LoadResult<T>)> callback) {
        engine::World::Current().AddAsync(request);
        co_await request;
        LoadResult<T> result{};
        if (!request->asset()) {
            Missing(request->path(), typeid(T));
        } else if constexpr (IsSceneType<T>) {
            // Only make the instance when someone will take it.
            if (callback.alive())
                result = InstanceAs<T>(static_cast<const engine::TemplateAsset&>(*request->asset()), request->path());
        } else {
            result = std::static_pointer_cast<T>(request->asset());
        }
        callback(result);
    }
};

}  // namespace net::quillfen
