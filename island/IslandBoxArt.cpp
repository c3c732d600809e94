/*
 * Reads box settings from a template and applies them to a renderer once, in Awake, choosing
 * between a shared material and a private one.
 */
#include "island/IslandBoxArt.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BoxRenderer.h"

QF_REGISTER_COMPONENT(IslandBoxArt);

void IslandBoxArt::Deserialize(engine::FieldReader& reader) {
    reader("size", size);
    reader("center", center);
    // Remembers whether a colour was given at all, since the default white cannot be told from a
    // white that was asked for.
    hasColor = reader("color", color);
    reader("emission", emission);
    reader("material", material);
    reader("sortingOrder", sortingOrder);
}

void IslandBoxArt::Awake() {
    auto* box = GetComponent<engine::BoxRenderer>();
    if (!box) box = &gameObject().AddComponent<engine::BoxRenderer>();
    box->size = size;
    box->center = center;
    box->sortingOrder = sortingOrder;
    std::shared_ptr<engine::Material> shared;
    auto& res = engine::Resources::Get();
    if (!material.empty()) {
        if (!res.HasLoader(typeid(engine::Material))) engine::Material::RegisterLoader();
        shared = res.Load<engine::Material>(material);
        if (!shared) engine::Log::Error("找不到材质 " + material + "（" + name() + "）");
    }
    // With nothing to override, boxes use the loaded material itself. A clear emission counts as
    // not set.
    if (shared && !hasColor && emission == engine::Color::Clear()) {
        box->setSharedMaterial(shared);
        return;
    }
    // Overrides go on a copy, because writing to the loaded material would recolour every other
    // box using it. A missing material ends here too, with a default one.
    auto own = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    if (hasColor) own->color = color;
    if (!(emission == engine::Color::Clear())) own->emission = emission;
    box->setSharedMaterial(std::move(own));
}
