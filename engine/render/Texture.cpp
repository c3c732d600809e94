#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> Texture::CreateRenderTexture(int width, int height) {
    // Bad template data must not ask for gigabytes.
    auto t = std::make_shared<Texture>(Surface(std::clamp(width, 1, 4096), std::clamp(height, 1, 4096)));
    t->renderTarget_ = true;
    return t;
}

void Texture::RegisterLoader() {
    auto& res = Resources::Get();
    if (res.HasLoader(typeid(Texture))) return;
    res.RegisterLoader<Texture>({".png", ".jpg", ".bmp"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        Surface s = Surface::ReadImage(file);
        if (s.empty()) return nullptr;
        return std::make_shared<Texture>(std::move(s));
    });
}

}  // namespace engine

namespace engine {
// Pictures load from the first use on, without waiting for the renderer to be installed.
[[maybe_unused]] static const bool kTextureLoader = (Texture::RegisterLoader(), true);
}  // namespace engine
