#pragma once
// What a load by path hands back. A typed load of T gives LoadResult<T>: for a scene object (or a
// component type, found on the instance's root) a new instance from an object template, which the
// scene owns and a caller keeps as a Ref; for any other asset the shared stored object.
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace net::quillfen {

template <class T>
inline constexpr bool IsSceneType = std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>;

template <class T>
using LoadResult = std::conditional_t<IsSceneType<T>, T*, std::shared_ptr<T>>;

// The untyped form: an instance of an object template, or a shared asset, or nothing.
struct LoadedObject {
    engine::Ref<engine::GameObject> instance;
    std::shared_ptr<engine::Asset> asset;
    explicit operator bool() const { return instance || asset; }
};

}  // namespace net::quillfen
