/*
 * Puts templates on screen and changes controls by object name, with two kinds of lookup. SetText
 * and SetSprite search the tree below any object and do nothing when the name or component is
 * missing. SetPicture and SetShown ask the screen for its saved components instead, and log a
 * miss.
 */
#include "ui/island/IslandUITools.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/debug/DebugTools.h"
#include "framework/ui/UIBase.h"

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
        // The first match wins, so of two objects sharing a name the one nearer the root is found.
        if (go->name() == name) return go;
        for (const auto& c : go->transform().children()) queue.push_back(c.get());
    }
    return nullptr;
}

void SetText(engine::GameObject& root, std::string_view name, const std::string& text) {
    // Only that first match is looked at: if it has no Text, a deeper object of the same name is
    // not tried.
    if (engine::GameObject* go = FindDescendent(root, name))
        if (auto* t = go->GetComponent<engine::Text>()) t->setText(text);
}

void SetSprite(engine::GameObject& root, std::string_view name, std::shared_ptr<engine::Texture> sprite) {
    if (engine::GameObject* go = FindDescendent(root, name))
        if (auto* img = go->GetComponent<engine::Image>()) img->sprite = std::move(sprite);
}

void SetPicture(net::quillfen::UIBase& ui, std::string_view name, std::shared_ptr<engine::Texture> sprite) {
    if (auto* img = ui.GetSavedComponent<engine::Image>(name)) img->sprite = std::move(sprite);
    else net::quillfen::DebugTools::LogError("图片组件不存在" + std::string(name));
}

void SetShown(net::quillfen::UIBase& ui, std::string_view name, bool shown) {
    // Saved components are asked for by type, so one kind after another is tried until one
    // answers. Whichever it is, it only leads to the game object, and that whole object is
    // switched, children included.
    engine::GameObject* go = nullptr;
    if (auto* t = ui.GetSavedComponent<engine::Transform>(name)) go = &t->gameObject();
    else if (auto* b = ui.GetSavedComponent<engine::Button>(name)) go = &b->gameObject();
    else if (auto* x = ui.GetSavedComponent<engine::Text>(name)) go = &x->gameObject();
    else if (auto* i = ui.GetSavedComponent<engine::Image>(name)) go = &i->gameObject();
    else if (auto* g = ui.GetSavedComponent<engine::Toggle>(name)) go = &g->gameObject();
    else if (auto* l = ui.GetSavedComponent<engine::Slider>(name)) go = &l->gameObject();
    if (go) go->SetActive(shown);
    else net::quillfen::DebugTools::LogError("对应组件不存在" + std::string(name));
}

}  // namespace IslandUITools
