#include "ui/island/IslandUITools.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace IslandUITools {

engine::GameObject* LoadInto(std::string_view path, engine::Transform* container, bool stretch) {
    engine::GameObject* go = engine::Instantiate(path, container);
    if (!go) {
        engine::Log::Error("界面模板不存在: " + std::string(path));
        return nullptr;
    }
    go->transform().setLocalScale({1, 1, 1});
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        if (stretch) rt->Stretch();
        else rt->anchoredPosition = {};
    }
    return go;
}

engine::GameObject* FindDescendent(engine::GameObject& root, std::string_view name) {
    std::deque<engine::GameObject*> queue{&root};
    while (!queue.empty()) {
        engine::GameObject* go = queue.front();
        queue.pop_front();
        if (go->name() == name) return go;
        for (const auto& c : go->transform().children()) queue.push_back(c.get());
    }
    return nullptr;
}

void SetText(engine::GameObject& root, std::string_view name, const std::string& text) {
    if (engine::GameObject* go = FindDescendent(root, name))
        if (auto* t = go->GetComponent<engine::Text>()) t->setText(text);
}

void SetSprite(engine::GameObject& root, std::string_view name, std::shared_ptr<engine::Texture> sprite) {
    if (engine::GameObject* go = FindDescendent(root, name))
        if (auto* img = go->GetComponent<engine::Image>()) img->sprite = std::move(sprite);
}

}  // namespace IslandUITools
