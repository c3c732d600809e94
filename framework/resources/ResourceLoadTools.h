#pragma once
// Loads content shipped in the resource store by path: object templates (instantiated on load),
// pictures, materials, sound clips and text resources such as every rule table.
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "framework/core/SingletonBase.h"

namespace net::quillfen {

class ResourceLoadTools : public SingletonBase<ResourceLoadTools> {
public:
    // The text of the text resource at `path`, or the empty text if there is none.
    std::string ReadResourceFile(std::string_view path) const {
        return engine::Resources::Get().ReadText(path).value_or(std::string());
    }

private:
    friend class SingletonBase<ResourceLoadTools>;
    ResourceLoadTools() = default;
};

}  // namespace net::quillfen
