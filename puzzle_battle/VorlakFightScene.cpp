/*
 * Loads the stage's scene, its enemy and its heroes asynchronously and stands each unit on a named
 * spawn point. LoadStage comes first, because the points are looked up in the loaded scene and,
 * failing that, under this component's own object. The loads share session_, which ClearStage
 * raises: a load that ends after a clear destroys what it brought and makes no callback. Heroes
 * may arrive in any order; they are counted, and the callback runs once the last has arrived or
 * failed.
 */
#include "puzzle_battle/VorlakFightScene.h"

#include "config/items/GameItemTools.h"
#include "config/puzzle/VorlakEnemyItem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/resources/ResourceLoadTools.h"
#include "player/PlayerHeroTransData.h"
#include "puzzle_battle/VorlakFightUnitBase.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::ResourceLoadTools;

QF_REGISTER_COMPONENT(VorlakFightScene);

Ref<VorlakFightScene> VorlakFightScene::Instance;

namespace {
// Searches depth first: a child, then all below it, then the next child. With duplicate names the
// first in that order wins. The root's own name is not compared, and null means no match.
GameObject* FindDescendant(GameObject& root, std::string_view name) {
    for (const auto& child : root.transform().children()) {
        GameObject& go = *child;
        if (go.name() == name) return &go;
        if (GameObject* found = FindDescendant(go, name)) return found;
    }
    return nullptr;
}
}  // namespace

void VorlakFightScene::Deserialize(engine::FieldReader& r) {
    r("sceneContainer", sceneContainer);
    r("battleView", battleView);
}

void VorlakFightScene::Awake() {
    Instance = Ref<VorlakFightScene>(this);
    // Without a container set, the stage's scene hangs under this object.
    if (!sceneContainer) sceneContainer = Ref<GameObject>(&gameObject());
    if (battleView) battleView->SetActive(false);
}

void VorlakFightScene::OnEnable() { EventCenter::Instance().AddListener(EventKey::ClearStage, this, &VorlakFightScene::OnClearStage); }
void VorlakFightScene::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void VorlakFightScene::OnClearStage() { ClearStage(); }

// Prefers a unit's version under "Vorlak/": "Hero/Cat" becomes "Vorlak/Hero/Cat" if that prefab
// exists, else it stays as it is. A path that already starts with "Vorlak/" gets no second prefix.
// An empty path comes back empty, which the callers treat as no template.
std::string VorlakFightScene::UnitTemplatePath(int gameItemID) {
    const std::string path = GameItemTools::Instance().GetPrefabPathByID(gameItemID);
    if (path.empty()) return path;
    const std::string own = "Vorlak/" + path;
    if (path.rfind("Vorlak/", 0) != 0 && engine::Resources::Get().Find(own, {".prefab"})) return own;
    return path;
}

void VorlakFightScene::FindSpawnPoints() {
    // The points belong to the stage's scene, which is replaced with every stage.
    heroPos.clear();
    enemyPos = {};
    // The stage's scene is searched first, this object second. The enemy's point and the hero
    // points may come from different roots, but the hero points are all from one.
    GameObject* roots[] = {sceneObj.get(), &gameObject()};
    for (GameObject* root : roots) {
        if (!root) continue;
        if (!enemyPos) enemyPos = Ref<GameObject>(FindDescendant(*root, "EnemyPos"));
        if (heroPos.empty()) {
            for (int i = 1; i <= SpawnPointCount; ++i) {
                GameObject* p = FindDescendant(*root, "HeroPos" + std::to_string(i));
                // Numbering has to run from 1 without a gap: with HeroPos1, HeroPos2 and HeroPos4
                // only two places are found.
                if (!p) break;
                heroPos.emplace_back(p);
            }
        }
    }
}

engine::Transform* VorlakFightScene::GetEnemyPos() {
    if (!enemyPos) FindSpawnPoints();
    return enemyPos ? &enemyPos->transform() : nullptr;
}

engine::Transform* VorlakFightScene::GetHeroPos(int index) {
    if (heroPos.empty()) FindSpawnPoints();
    // Callers get null for an index past the found points as well as for a point whose reference
    // is empty, so they have to check.
    if (index < 0 || index >= static_cast<int>(heroPos.size()) || !heroPos[index]) return nullptr;
    return &heroPos[index]->transform();
}

GameObject* VorlakFightScene::Place(GameObject* go, engine::Transform* at) {
    if (!go) return nullptr;
    // Parented without keeping the world position, then set to local zero, so the spawn point
    // alone decides where the unit stands and an offset saved in the template has no effect.
    go->transform().SetParent(at, false);
    go->transform().setLocalPosition(Vec3{0, 0, 0});
    go->transform().setLocalScale(Vec3::One());
    go->transform().setLocalEulerAngles(Vec3{1, 1, 1});
    return go;
}

void VorlakFightScene::LoadStage(int sceneGameItemID, engine::ActionT<bool> callback) {
    const std::string path = GameItemTools::Instance().GetPrefabPathByID(sceneGameItemID);
    if (path.empty()) {
        engine::Log::Error("战斗场景不存在: " + std::to_string(sceneGameItemID));
        callback(false);
        return;
    }
    // Remembered by value, so the callback can compare the session it was started in with the
    // current one.
    const int session = session_;
    ResourceLoadTools::Instance().LoadAsync<GameObject>(
        path, engine::ActionT<GameObject*>::Bind(this, "LoadStage", [this, session, callback](GameObject* go) {
            // The object arrived for a stage that was cleared meanwhile. No member refers to it
            // yet, so ClearStage couldn't destroy it and it has to go here.
            if (session != session_) {
                if (go) engine::Object::Destroy(go);
                return;
            }
            if (!go) {
                callback(false);
                return;
            }
            go->transform().SetParent(sceneContainer ? &sceneContainer->transform() : &transform(), false);
            go->transform().setLocalPosition(Vec3{0, 0, 0});
            go->transform().setLocalScale(Vec3::One());
            go->transform().setEulerAngles(Vec3{0, 0, 0});
            sceneObj = Ref<GameObject>(go);
            // Searched anew now that sceneObj is set; points found earlier would not be those of
            // this scene.
            FindSpawnPoints();
            callback(true);
        }));
}

void VorlakFightScene::LoadEnemy(const VorlakEnemyItem& enemy, engine::ActionT<VorlakFightUnitBase*> callback) {
    const std::string path = UnitTemplatePath(enemy.PrefabName);
    engine::Transform* at = GetEnemyPos();
    // Checked before loading, so nothing is loaded for an enemy that has no template or no place
    // to stand.
    if (path.empty() || !at) {
        engine::Log::Error("敌人无法放置: " + std::to_string(enemy.ID));
        callback(nullptr);
        return;
    }
    const int session = session_;
    // The callback holds its own copy of enemy, since the caller's object may be gone when the
    // load ends.
    ResourceLoadTools::Instance().LoadAsync<VorlakFightUnitBase>(
        path, engine::ActionT<VorlakFightUnitBase*>::Bind(this, "LoadEnemy", [this, session, enemy, callback](VorlakFightUnitBase* unit) {
            if (session != session_) {
                if (unit) engine::Object::Destroy(&unit->gameObject());
                return;
            }
            // Asked again, because the point found before the load may no longer be there.
            engine::Transform* at = GetEnemyPos();
            if (!unit || !at) {
                if (unit) engine::Object::Destroy(&unit->gameObject());
                callback(nullptr);
                return;
            }
            Place(&unit->gameObject(), at);
            unit->Init(enemy);
            enemyController = Ref<VorlakFightUnitBase>(unit);
            callback(unit);
        }));
}

void VorlakFightScene::LoadHeros(const std::vector<PlayerHeroTransData>& heros,
                                 engine::ActionT<std::vector<VorlakFightUnitBase*>> callback) {
    // Only the lists are emptied. Units of an earlier line-up are destroyed by ClearStage, which
    // therefore has to run first.
    heroControllers.clear();
    arrivals_.clear();
    if (heroPos.empty()) FindSpawnPoints();
    const int places = static_cast<int>(heroPos.size());
    int count = static_cast<int>(heros.size());
    // The line-up is cut from its end: 6 heroes on 5 points load the first 5 and log 1 left
    // behind.
    if (count > places) {
        engine::Log::Error("出战英雄多于站位, 只带 " + std::to_string(places) + " 位, 少带 " + std::to_string(count - places) + " 位");
        count = places;
    }
    // Fixed before the first load starts: a hero can be counted at once, and a total still growing
    // would be reached too early.
    expected_ = count;
    arrived_ = 0;
    const int session = session_;
    auto arrive = [this, session, callback](VorlakFightUnitBase* unit) {
        if (session != session_) return;
        // A failed hero is counted but not listed: of 3 heroes with one failure the third count
        // makes the callback with 2 units. The list follows the order of arrival, not the line-up.
        if (unit) {
            arrivals_.push_back(unit);
            heroControllers.emplace_back(unit);
        }
        if (++arrived_ == expected_) callback(arrivals_);
    };
    // With nobody expected arrive would never run, so the caller has to be answered here.
    if (count == 0) {
        callback({});
        return;
    }
    for (int k = 0; k < count; ++k) {
        const PlayerHeroTransData hero = heros[k];
        const std::string path = UnitTemplatePath(hero.PrefabName);
        if (path.empty()) {
            engine::Log::Error("英雄没有战斗模板: " + std::to_string(hero.id));
            // Counted as a failure; skipping it silently would leave the count short and the
            // callback would never come.
            arrive(nullptr);
            continue;
        }
        ResourceLoadTools::Instance().LoadAsync<VorlakFightUnitBase>(
            path, engine::ActionT<VorlakFightUnitBase*>::Bind(this, "LoadHero" + std::to_string(k), [this, session, k, hero, arrive](VorlakFightUnitBase* unit) {
                // arrive checks the session too, but would only return; the late unit has to be
                // destroyed here.
                if (session != session_) {
                    if (unit) engine::Object::Destroy(&unit->gameObject());
                    return;
                }
                // The place comes from the hero's position in the line-up, so the order in which
                // loads end doesn't shift anyone.
                engine::Transform* at = GetHeroPos(k);
                if (unit && at) {
                    Place(&unit->gameObject(), at);
                    unit->Init(hero);
                } else if (unit) {
                    engine::Object::Destroy(&unit->gameObject());
                    // Emptied so that arrive counts the hero without listing a destroyed unit.
                    unit = nullptr;
                }
                arrive(unit);
            }));
    }
}

void VorlakFightScene::ShowBattleView(bool show) {
    // Without a loaded scene the view stays hidden, even when asked to show.
    if (battleView) battleView->SetActive(show && sceneObj);
}

void VorlakFightScene::ClearStage() {
    // Raised before anything is destroyed, so loads still under way belong to an old session from
    // here on.
    ++session_;
    if (GameObject* e = enemyController ? &enemyController->gameObject() : nullptr) engine::Object::Destroy(e);
    // Units are destroyed one by one, since their points may lie outside sceneObj, where
    // destroying the scene would not reach them.
    for (auto& h : heroControllers)
        if (h) engine::Object::Destroy(&h->gameObject());
    if (sceneObj) engine::Object::Destroy(sceneObj.get());
    enemyController = {};
    heroControllers.clear();
    arrivals_.clear();
    sceneObj = {};
    // Dropped with the scene, so the next lookup searches again instead of using points that are
    // gone.
    heroPos.clear();
    enemyPos = {};
    expected_ = arrived_ = 0;
    if (battleView) battleView->SetActive(false);
}
