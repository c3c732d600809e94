#pragma once
// A short tip over the screens: a text, or the picture of the currency that is missing. It goes
// by itself after a moment.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "framework/ui/UIBase.h"

class TipsWindow : public net::quillfen::UIBase {
public:
    float lifeSeconds = 1.6f;

    void ShowText(const std::string& msg);
    void ShowIcon(std::shared_ptr<engine::Texture> icon, const std::string& msg);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float age_ = 0;
};
