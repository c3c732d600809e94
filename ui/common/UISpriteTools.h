#pragma once
// The two pictures of the stage HUD's block slots, loaded once when first asked for: a block
// still to place and a placed one.
#include <memory>

#include "engine/render/Texture.h"
#include "framework/core/SingletonBase.h"

class UISpriteTools : public net::quillfen::SingletonBase<UISpriteTools> {
public:
    static constexpr const char* kBlockFinish = "Textures/UI/blockFinish";
    static constexpr const char* kBlockNormal = "Textures/UI/blockNormal";

    std::shared_ptr<engine::Texture> blockFinish() const { return blockFinish_; }
    std::shared_ptr<engine::Texture> blockNormal() const { return blockNormal_; }

protected:
    void Init() override;

private:
    friend class net::quillfen::SingletonBase<UISpriteTools>;
    UISpriteTools() = default;
    std::shared_ptr<engine::Texture> blockFinish_, blockNormal_;
};
