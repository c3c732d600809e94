/*
 * Gives drawn UI components access to their rectangle and loads their colour, hit flag and
 * material from template data.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectOf(gameObject()); }

void Graphic::Awake() { RectOf(gameObject()); }

void Graphic::Deserialize(FieldReader& r) {
    r("color", color);
    r("raycastTarget", raycastTarget);
    std::string mat;
    if (r("material", mat)) {
        Material::RegisterLoader();
        material = Resources::Get().Load<Material>(mat);
        // A failed load is logged and leaves the material null, which means the default look.
        if (!material) Log::Error(r.where() + ": no material " + mat);
    }
}

}  // namespace engine
