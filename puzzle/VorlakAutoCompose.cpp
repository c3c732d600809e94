#include "puzzle/VorlakAutoCompose.h"

#include <string>

#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle/AutoComposeWindow.h"

QF_REGISTER_COMPONENT(VorlakAutoCompose);

using engine::GameObject;
using engine::Ref;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

Ref<VorlakAutoCompose> VorlakAutoCompose::Instance;

void VorlakAutoCompose::Deserialize(engine::FieldReader& r) { r("TipsContainer", TipsContainer); }

void VorlakAutoCompose::Awake() { Instance = Ref<VorlakAutoCompose>(this); }
void VorlakAutoCompose::OnDestroy() {
    // Clears Instance only when it refers to this component or is already empty, so a successor
    // that registered itself in Awake stays reachable.
    if (Instance.get() == this || !Instance) Instance.reset();
}

bool VorlakAutoCompose::CheckAutoCompose() {
    auto& roster = PlayerHeroDataCtl::Instance();
    auto& bag = KnapsackCtl::Instance();
    std::deque<AutoComposeItem> found;
    const auto heroes = roster.GetAllHeroData();
    for (const auto& hero : heroes) {
        if (roster.IsHaveHero(hero.id)) continue;
        if (bag.GetItemNum(hero.itemId) < hero.Unlock) continue;
        // Parts are paid before the hero joins; a refused payment composes nothing.
        if (hero.Unlock > 0 && !bag.ChangeItemNum(hero.itemId, -static_cast<int64_t>(hero.Unlock))) continue;
        roster.AcquireHero(hero.id);
        EventCenter::Instance().EventTrigger(EventKey::AcquireHero, hero.id);
        found.push_back({hero.id, AutoComposeItemType::Hero});
    }
    for (const auto& hero : heroes) {
        if (hero.exclusive == 0 || roster.HaveExclusiveByeExclusiveID(hero.exclusive)) continue;
        const auto* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(hero.exclusive);
        if (!ex) continue;  // a hero whose exclusive the table lacks simply has none to compose
        if (bag.GetItemNum(ex->itemId) < ex->unclock) continue;
        roster.GetExclusiveByeExclusiveID(ex->id);
        found.push_back({ex->id, AutoComposeItemType::Exclusive});
    }
    if (found.empty()) return false;
    // A check during a presentation adds to the queue the open window's close works through.
    for (const auto& item : found) autoComposeItems.push_back(item);
    ShowAutoCompose();
    return true;
}

bool VorlakAutoCompose::isPresenting() const {
    GameObject* w = window_.get();
    return w && !w->isDestroying();
}

GameObject* VorlakAutoCompose::OpenWindow(const char* path) {
    GameObject* parent = TipsContainer.get();
    if (!parent) parent = GameObject::Find("TipsContainer");
    GameObject* window = engine::Instantiate(path, parent ? &parent->transform() : nullptr);
    if (!window) return nullptr;
    window->transform().setLocalPosition({});
    window->transform().setLocalScale(engine::Vec3::One());
    window->transform().setLocalEulerAngles({});
    return window;
}

void VorlakAutoCompose::ShowAutoCompose() {
    // A second window over the first, or "AutoCompose" before the player confirmed, would skip
    // results; a window torn down with its container lets the next call go on.
    if (isPresenting()) return;
    window_.reset();
    while (!autoComposeItems.empty()) {
        AutoComposeItem item = autoComposeItems.front();
        autoComposeItems.pop_front();
        const bool hero = item.type == AutoComposeItemType::Hero;
        if (hero) EventCenter::Instance().EventTrigger(EventKey::AcquireHero, item.id);
        GameObject* window = OpenWindow(hero ? kHeroWindow : kExclusiveWindow);
        AutoComposeWindow* w = window ? window->GetComponent<AutoComposeWindow>() : nullptr;
        if (!w) {
            // Without its window the result is still composed; go on with the next one.
            if (window) engine::Object::Destroy(window);
            engine::Log::Error(std::string("合成窗口无法打开: ") + (hero ? kHeroWindow : kExclusiveWindow));
            continue;
        }
        window_ = Ref<GameObject>(window);
        Ref<VorlakAutoCompose> self(this);
        w->Show(item.id, hero, [self] {
            if (auto* me = self.get()) {
                me->window_.reset();
                me->ShowAutoCompose();
            }
        });
        return;
    }
    EventCenter::Instance().EventTrigger(EventKey::AutoCompose);
}
