/*
 * Fills a fighter's panel from a hero record or an enemy's config row, then keeps it pinned over
 * its unit. Both SetData overloads end with the battle camera resolved and the HP bar full; during
 * the fight the small setters change single widgets, found by the names declared in the header.
 * LateUpdate runs LookCamera, which projects the unit's position through faceCamera and moves or
 * hides the "Panel" child. Until SetData has resolved a camera, or one was assigned beforehand,
 * the panel stays hidden.
 */
#include "puzzle_battle/PlayerFightMsg.h"

#include <algorithm>

#include "config/puzzle/VorlakEnemyItem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/SettingCtl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerHeroTransData.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle_battle/BattleLook.h"
#include "puzzle_battle/VorlakFightScene.h"

QF_REGISTER_COMPONENT(PlayerFightMsg);

namespace {
constexpr const char* kPanelChild = "Panel";
}

void PlayerFightMsg::Awake() {
    UIBase::Awake();
    EnableUpdate(50);
}

engine::Transform* PlayerFightMsg::DamageValueContainer() const {
    return GetSavedComponent<engine::Transform>(con_DamageValueContainer);
}

// Resolves the camera once and keeps it: the scene camera of the stage's rig comes first, then one
// under the battle view, then the main camera. A faceCamera that is already set wins over all
// three.
void PlayerFightMsg::UseBattleCamera() {
    if (faceCamera) return;
    engine::Camera* cam = nullptr;
    if (auto* rig = VorlakCameraCtl::Instance.get(); rig && rig->SceneCamera)
        cam = rig->SceneCamera->GetComponentInChildren<engine::Camera>(true);
    if (auto* scene = VorlakFightScene::Instance.get(); !cam && scene && scene->battleView)
        cam = scene->battleView->GetComponentInChildren<engine::Camera>(true);
    // This may still be null. The panel then stays hidden, and the next SetData tries again.
    if (!cam) cam = engine::Camera::main();
    faceCamera = engine::Ref<engine::Camera>(cam);
}

void PlayerFightMsg::SetData(const PlayerHeroTransData& hero) {
    if (hero.isUnlockSkill) {
        ShowHeroEnergy();
        HeroEnergy(0);
    } else {
        HideHeroEnergy();
    }
    HeroName(hero.HeroName);
    ShowUI<engine::Transform>(con_HeroLevelContainer);
    HeroLevel("Lv." + std::to_string(hero.currentLevel));
    HeroStar(hero.heroStar);
    HpValueColor(SettingCtl::BarValue(false));
    HpBgColor(SettingCtl::BarBack(false));
    UseBattleCamera();
    Hp(1);
}

// An enemy has no level, stars or skill bar. HeroStar(0) still has work to do: it empties the row
// if the panel held stars before.
void PlayerFightMsg::SetData(const VorlakEnemyItem& enemy) {
    HideHeroEnergy();
    HeroName(enemy.Name);
    HideUI<engine::Transform>(con_HeroLevelContainer);
    HeroStar(0);
    HpValueColor(SettingCtl::BarValue(true));
    HpBgColor(SettingCtl::BarBack(true));
    UseBattleCamera();
    Hp(1);
}

// Out-of-range values are pinned to the ends of the bar: 1.3 shows as full, -0.2 as empty.
void PlayerFightMsg::Hp(float value) { SetSliderValue(sli_HeroHp, std::clamp(value, 0.0f, 1.0f)); }
void PlayerFightMsg::HeroEnergy(float value) { SetSliderValue(sli_HeroEnergy, std::clamp(value, 0.0f, 1.0f)); }
float PlayerFightMsg::hpValue() const { return GetSliderValue(sli_HeroHp); }
float PlayerFightMsg::energyValue() const { return GetSliderValue(sli_HeroEnergy); }
void PlayerFightMsg::ShowHeroEnergy() { ShowUI<engine::Slider>(sli_HeroEnergy); }
void PlayerFightMsg::HideHeroEnergy() { HideUI<engine::Slider>(sli_HeroEnergy); }
void PlayerFightMsg::HeroName(std::string_view name) { SetText(txt_HeroName, name); }
void PlayerFightMsg::HeroLevel(std::string_view level) { SetText(txt_HeroLevel, level); }

void PlayerFightMsg::HeroStar(int s) {
    engine::Transform* row = GetSavedComponent<engine::Transform>(con_HeroStarContainer);
    if (!row) return;
    // The panel is given its record again when the fight is confirmed: start from an empty row.
    for (const auto& child : std::vector(row->children())) engine::Object::Destroy(child.get());
    // Seven stars become 7 - 5 = 2 red ones, five stay five gold ones, and a negative count gives
    // an empty row.
    const bool red = s > 5;
    const int count = red ? s - 5 : std::max(0, s);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* star = nullptr;
        // The template is looked up before it is instantiated; if it is missing or yields nothing,
        // a plain text star takes its place, so the row has the right count either way.
        if (engine::Resources::Get().Find(kStarTemplate, {".prefab"})) star = engine::Instantiate(kStarTemplate, row);
        if (!star) {
            star = &engine::GameObject::Create("Star", row);
            engine::RectOf(*star).setSizeDelta(engine::Vec2{30, 30});
            auto& t = star->AddComponent<engine::Text>();
            t.setText("★");
            t.fontSize = 30;
            t.alignment = engine::TextAnchor::MiddleCenter;
        }
        // Colours both kinds of star. A template without a Text keeps its own colours.
        if (auto* t = star->GetComponentInChildren<engine::Text>()) t->color = red ? BattleLook::EnemyRed : BattleLook::RewardGold;
        star->transform().setLocalScale(engine::Vec3::One());
    }
}

int PlayerFightMsg::starCount() const {
    engine::Transform* row = GetSavedComponent<engine::Transform>(con_HeroStarContainer);
    if (!row) return 0;
    int n = 0;
    // Stars just removed by HeroStar can still be listed as children, so those being destroyed are
    // not counted.
    for (const auto& child : row->children())
        if (!child->isDestroying()) ++n;
    return n;
}

// Searches the HP bar's hierarchy depth first with an explicit stack, beginning at the bar itself.
// The first object with the name ends the search even if it carries no Image, and the last sibling
// is visited first, which decides between duplicates.
void PlayerFightMsg::SetBarChildColor(const char* child, engine::Color c) {
    engine::Slider* bar = GetSavedComponent<engine::Slider>(sli_HeroHp);
    if (!bar) return;
    std::vector<engine::GameObject*> todo{&bar->gameObject()};
    while (!todo.empty()) {
        engine::GameObject* go = todo.back();
        todo.pop_back();
        if (go->name() == child) {
            if (auto* img = go->GetComponent<engine::Image>()) img->color = c;
            return;
        }
        for (const auto& k : go->transform().children()) todo.push_back(k.get());
    }
}

void PlayerFightMsg::HpValueColor(engine::Color c) { SetBarChildColor("Fill", c); }
void PlayerFightMsg::HpBgColor(engine::Color c) { SetBarChildColor("BG", c); }

// Only the "Panel" child is switched off, not this object: the method returns early when its own
// object is inactive, so hiding that one would leave nothing here to show the panel again.
void PlayerFightMsg::LookCamera() {
    if (!gameObject().activeInHierarchy()) return;
    engine::GameObject* panel = nullptr;
    for (const auto& k : transform().children())
        if (k->name() == kPanelChild) panel = k.get();
    if (!panel) return;
    engine::Camera* cam = faceCamera.get();
    // The panel belongs to the battle's picture: while that camera is off, so is the panel.
    if (!cam || !cam->isActiveAndEnabled()) {
        panel->SetActive(false);
        return;
    }
    // Drawn flat on the camera's picture, the panel always faces it; it only follows its unit.
    const engine::Vec3 screen = cam->WorldToScreenPoint(transform().position());
    auto* canvas = GetComponent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Written as a negated comparison so that NaN is refused along with zero and negative scales,
    // before the divisions below.
    if (!(scale > 0)) return;
    // A depth of zero or less means the unit is not in front of the camera, where its projected
    // point would be misleading.
    panel->SetActive(screen.z > 0);
    // Converts pixels to canvas units and measures y from the opposite edge. With scale 2 and a
    // picture 1280 pixels high, the point (300, 1000) becomes (150, 140).
    engine::RectOf(*panel).setAnchoredPosition(engine::Vec2{screen.x / scale, (cam->pixelHeight() - screen.y) / scale});
}

void PlayerFightMsg::LateUpdate() { LookCamera(); }
