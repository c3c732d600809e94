/*
 * Two untyped loads turn a store path into a LoadedObject, filling either its instance or its
 * asset. The first tries a template before a text resource; the second asks only for the type it
 * is given.
 */
#include "framework/resources/ResourceLoadTools.h"

namespace net::quillfen {

LoadedObject ResourceLoadTools::Load(std::string_view path) {
    LoadedObject out;
    if (auto tmpl = engine::Resources::Get().Load<engine::TemplateAsset>(path)) {
        out.instance = engine::Ref<engine::GameObject>(engine::Instantiate(*tmpl));
        return out;
    }
    out.asset = engine::Resources::Get().Load<engine::TextAsset>(path);
    if (!out.asset) Missing(path, typeid(engine::Asset));
    return out;
}

LoadedObject ResourceLoadTools::Load(std::string_view path, std::type_index type) {
    LoadedObject out;
    auto asset = engine::Resources::Get().LoadAsset(type, path);
    // This exact type test makes the static_cast below valid, since LoadAsset was asked for that
    // same type.
    if (asset && type == typeid(engine::TemplateAsset)) {
        out.instance = engine::Ref<engine::GameObject>(engine::Instantiate(static_cast<const engine::TemplateAsset&>(*asset)));
        return out;
    }
    engine::Log::Info("同步加载了");
    out.asset = std::move(asset);
    if (!out.asset) Missing(path, type);
    return out;
}

}  // namespace net::quillfen
