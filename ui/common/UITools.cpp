/*
 * Builds and edits screens by template path and object name. SetText and SetSprite search the
 * object tree with FindDescendant, while SetPicture and SetShown ask a UIBase for the components
 * it saved under a name. The first pair passes over a missing target in silence; the second logs
 * it.
 */
#include "ui/common/UITools.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/debug/DebugTools.h"
#include "framework/ui/UIBase.h"
#include "services/AdsCtl.h"
#include "ui/common/SpriteTools.h"

namespace UITools {

engine::GameObject* LoadInto(std::string_view path, engine::Transform* container, bool stretch) {
    engine::GameObject* go = engine::Instantiate(path, container);
    if (!go) {
        engine::Log::Error("界面模板不存在: " + std::string(path));
        return nullptr;
    }
    auto& t = go->transform();
    // Whatever offset, turn or scale the template's root was saved with is cleared, so the
    // container alone decides the place.
    t.setLocalPosition({});
    t.setLocalRotation(engine::Quat::Identity());
    t.setLocalScale({1, 1, 1});
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        if (stretch) rt->Stretch();
        else rt->setAnchoredPosition({});
    }
    return go;
}

engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
    std::deque<engine::GameObject*> queue{&root};
    while (!queue.empty()) {
        engine::GameObject* go = queue.front();
        queue.pop_front();
        if (go->name() == name) return go;
        // Children join the back of the queue, so nearer levels are checked first: if A holds an x
        // and A's sibling is itself named x, the sibling is found.
        for (const auto& c : go->transform().children()) queue.push_back(c.get());
    }
    return nullptr;
}

void SetText(engine::GameObject& root, std::string_view name, const std::string& text) {
    // Only the first object of that name is tried; if it has no Text, the search does not go on.
    if (engine::GameObject* go = FindDescendant(root, name))
        if (auto* t = go->GetComponent<engine::Text>()) t->setText(text);
}

void SetSprite(engine::GameObject& root, std::string_view name, std::shared_ptr<engine::Texture> sprite) {
    if (engine::GameObject* go = FindDescendant(root, name))
        if (auto* img = go->GetComponent<engine::Image>()) img->sprite = std::move(sprite);
}

void SetPicture(net::quillfen::UIBase& ui, std::string_view name, std::shared_ptr<engine::Texture> sprite) {
    auto* img = ui.GetSavedComponent<engine::Image>(name);
    if (!img) {
        net::quillfen::DebugTools::LogError("图片组件不存在" + std::string(name));
        return;
    }
    if (sprite) img->sprite = std::move(sprite);
}

void SetShown(net::quillfen::UIBase& ui, std::string_view name, bool shown) {
    engine::GameObject* go = nullptr;
    // Saved components are looked up by type as well as name, so each kind is tried in turn and
    // the first hit gives the object to switch.
    if (auto* t = ui.GetSavedComponent<engine::Transform>(name)) go = &t->gameObject();
    else if (auto* b = ui.GetSavedComponent<engine::Button>(name)) go = &b->gameObject();
    else if (auto* x = ui.GetSavedComponent<engine::Text>(name)) go = &x->gameObject();
    else if (auto* i = ui.GetSavedComponent<engine::Image>(name)) go = &i->gameObject();
    else if (auto* g = ui.GetSavedComponent<engine::Toggle>(name)) go = &g->gameObject();
    else if (auto* l = ui.GetSavedComponent<engine::Slider>(name)) go = &l->gameObject();
    if (go) go->SetActive(shown);
    else net::quillfen::DebugTools::LogError("对应组件不存在" + std::string(name));
}

std::shared_ptr<engine::Texture> Sprite(std::string_view path) { return SpriteTools::Instance().GetSpriteByResourcePath(path); }

std::shared_ptr<engine::Texture> ItemSprite(int gameItemID) { return SpriteTools::Instance().GetSpriteByGameItemID(gameItemID); }

void ShowRewardAd(engine::Component& owner, std::function<void()> rewarded) {
    // An advertisement can outlast the window that asked for it, so the callback holds a reference
    // that turns empty with the owner and then does nothing.
    engine::Ref<engine::Component> alive(&owner);
    auto guarded = [alive, rewarded = std::move(rewarded)] {
        if (alive && rewarded) rewarded();
    };
    // Without an ad service (tests, tools) the reward is granted at once, as the ad entry would.
    auto* ads = AdsCtl::Instance.get();
    if (!ads) {
        guarded();
        return;
    }
    ads->ShowRewordAds(engine::Action::Bind(&owner, "rewardAd", std::move(guarded)));
}

}  // namespace UITools
