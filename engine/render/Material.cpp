/*
 * Turns material JSON into Material objects and connects that parser to the resource loader for
 * ".mat" files. The registered callback reads a file whole and hands its text to FromJson, which
 * starts from a default material and overwrites what it can read. Textures come through Resources,
 * so their loader is registered first.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// Accepts three or four numbers; three give alpha 1. `out` is written only after every check has
// passed, so a rejected array leaves the default in place.
static bool ReadColor(const nlohmann::json& j, Color& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

std::shared_ptr<Material> Material::FromJson(const std::string& text, const std::string& where) {
    auto m = std::make_shared<Material>();
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Log::Error("material " + where + " is not a JSON object; using white");
        return m;
    }
    if (j.contains("color") && !ReadColor(j["color"], m->color)) Log::Error("material " + where + ": bad color");
    if (j.contains("emission") && !ReadColor(j["emission"], m->emission)) Log::Error("material " + where + ": bad emission");
    if (j.contains("greyscale")) m->greyscale = j["greyscale"].is_boolean() && j["greyscale"].get<bool>();
    if (j.contains("mainTexture") && j["mainTexture"].is_string()) {
        m->mainTexture = Resources::Get().Load<Texture>(j["mainTexture"].get<std::string>());
        if (!m->mainTexture) Log::Error("material " + where + ": no texture " + j["mainTexture"].get<std::string>());
    }
    return m;
}

void Material::RegisterLoader() {
    Texture::RegisterLoader();
    auto& res = Resources::Get();
    // Registration is requested from several places, so a repeat must do nothing.
    if (res.HasLoader(typeid(Material))) return;
    res.RegisterLoader<Material>({".mat"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        std::string text;
        if (FILE* f = std::fopen(file.string().c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        } else {
            return nullptr;
        }
        return FromJson(text, file.string());
    });
}

}  // namespace engine

namespace engine {
// The comma expression runs the registration during static initialisation.
[[maybe_unused]] static const bool kMaterialLoader = (Material::RegisterLoader(), true);
}  // namespace engine
