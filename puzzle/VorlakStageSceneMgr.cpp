/*
 * Keeps the puzzle scene's block controllers in a list and clears them away with the stage. Awake
 * publishes the component through Instance and looks up the show points; blocks are then added,
 * found by id and removed one at a time. The ClearStage event, heard from OnEnable on, destroys
 * whatever is left. A listed block may already be gone, so its reference is tested before use.
 */
#include "puzzle/VorlakStageSceneMgr.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "config/items/GameItemTools.h"
#include "config/puzzle/CarDataTools.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "puzzle/TableCloth.h"
#include "puzzle/VorlakBlockCotroller.h"

QF_REGISTER_COMPONENT(VorlakStageSceneMgr);

using engine::GameObject;
using engine::Ref;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

Ref<VorlakStageSceneMgr> VorlakStageSceneMgr::Instance;

namespace {
// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The root's own name is not tested.
GameObject* FindDescendant(engine::Transform& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (GameObject* hit = FindDescendant(child->transform(), name)) return hit;
    }
    return nullptr;
}
}  // namespace

void VorlakStageSceneMgr::Deserialize(engine::FieldReader& r) {
    r("BlocksContainer", BlocksContainer); r("CarMapContainer", CarMapContainer);
    r("TableCloth", TableCloth);
}

void VorlakStageSceneMgr::ShowTableCloth(int boardID) {
    auto* cloth = TableCloth ? TableCloth->GetComponent<::TableCloth>() : nullptr;
    if (!cloth) return;
    const CarDataItem* board = CarDataTools::Instance().GetCarDataItem(boardID);
    std::shared_ptr<engine::Texture> picture;
    if (board && board->tableBG != -1) {
        engine::Texture::RegisterLoader();
        picture = engine::Resources::Get().Load<engine::Texture>(GameItemTools::Instance().GetPrefabPathByID(board->tableBG));
    }
    // A board with no row, or with tableBG -1, still gets here with a null picture, so the
    // previous board's cloth does not stay on the table.
    cloth->SetPicture(std::move(picture));
}

void VorlakStageSceneMgr::Awake() {
    Instance = Ref<VorlakStageSceneMgr>(this);
    blockShowPos.clear();
    // A missing point is skipped, not kept as an empty entry: without BlockShowPos1, BlockShowPos2
    // becomes the front one that GetBlockStartPos uses.
    for (int k = 1; k <= 3; ++k)
        if (GameObject* p = FindDescendant(transform(), "BlockShowPos" + std::to_string(k))) blockShowPos.emplace_back(p);
}

void VorlakStageSceneMgr::OnEnable() { EventCenter::Instance().AddListener(EventKey::ClearStage, this, &VorlakStageSceneMgr::OnClearStage); }
void VorlakStageSceneMgr::OnDestroy() {
    // If a newer manager has taken Instance over, it is left in place.
    if (Instance.get() == this || !Instance) Instance.reset();
}

void VorlakStageSceneMgr::AddVorlakBlockCotroller(VorlakBlockCotroller& block) { currentBlocks.emplace_back(&block); }

void VorlakStageSceneMgr::RemoveVorlakBlockCotroller(VorlakBlockCotroller& block) {
    std::erase_if(currentBlocks, [&](const Ref<VorlakBlockCotroller>& b) { return b.get() == &block || !b; });
    block.gameObject().SetActive(false);
    engine::Object::Destroy(&block.gameObject());
}

// If two blocks share an id, the one added first is returned.
VorlakBlockCotroller* VorlakStageSceneMgr::GetVorlakBlockCotroller(int id) const {
    for (const auto& b : currentBlocks)
        if (auto* c = b.get(); c && c->id == id) return c;
    return nullptr;
}

engine::Vec3 VorlakStageSceneMgr::GetBlockStartPos(int) const {
    // Only the front point is tried; without it the manager's own position serves.
    if (!blockShowPos.empty())
        if (auto* p = blockShowPos.front().get()) return p->transform().position();
    return transform().position();
}

void VorlakStageSceneMgr::ClearVorlakBlockCotrollers() {
    for (auto& b : currentBlocks)
        if (auto* c = b.get()) {
            c->gameObject().SetActive(false);
            engine::Object::Destroy(&c->gameObject());
        }
    currentBlocks.clear();
}

void VorlakStageSceneMgr::ShowBlockEffect() {
    for (auto& b : currentBlocks)
        if (auto* c = b.get(); c && c->isInCar) c->ShowPuzzleEffect();
}
