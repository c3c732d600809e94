/*
 * Helpers shared by the puzzle screens: they look up objects by name, instantiate templates, load
 * pictures and run a reward callback after an advertisement. LoadInto and LoadAt share one placing
 * routine and differ just in stretching. ItemSprite resolves a catalog item to its path and hands
 * that to Sprite; SetPicture accepts the result even when it is null. No state is kept between
 * calls.
 */
#include "ui/puzzle/PuzzleUITools.h"

#include <string>

#include "config/items/GameItemTools.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsCtl.h"

namespace PuzzleUITools {

// The root is tested before its children, so a window that carries the name itself wins over a
// nested object of the same name.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.transform().children())
        if (auto* found = FindDescendant(*child, name)) return found;
    return nullptr;
}

namespace {
engine::GameObject* Place(std::string_view path, engine::Transform* container, bool stretch) {
    engine::GameObject* go = engine::Instantiate(path, container);
    if (!go) {
        engine::Log::Error("界面模板不存在: " + std::string(path));
        return nullptr;
    }
    // These are local values, so they are reset after the instance hangs under its container;
    // whatever offset the template stored is dropped.
    auto& t = go->transform();
    t.setLocalPosition({});
    t.setLocalRotation(engine::Quat::Identity());
    t.setLocalScale({1, 1, 1});
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        if (stretch) rect->Stretch();
        else rect->anchoredPosition = {};
    }
    return go;
}
}  // namespace

engine::GameObject* LoadInto(std::string_view path, engine::Transform* container) { return Place(path, container, true); }
engine::GameObject* LoadAt(std::string_view path, engine::Transform* container) { return Place(path, container, false); }

std::shared_ptr<engine::Texture> Sprite(std::string_view path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Get().Load<engine::Texture>(path);
}

std::shared_ptr<engine::Texture> ItemSprite(int gameItemID) {
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(gameItemID);
    return item ? Sprite(item->prefabPath) : nullptr;
}

void SetPicture(net::quillfen::UIBase& ui, std::string_view name, std::shared_ptr<engine::Texture> sprite) {
    // Without a picture the image keeps what it already shows instead of going blank.
    if (!sprite) return;
    if (auto* img = ui.GetSavedComponent<engine::Image>(name)) img->sprite = std::move(sprite);
}

void ShowRewardAd(engine::Component& owner, std::function<void()> rewarded) {
    // Callers capture their own `this` in `rewarded`, so the owner is tested when the callback
    // fires, not when the ad is requested.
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

}  // namespace PuzzleUITools
