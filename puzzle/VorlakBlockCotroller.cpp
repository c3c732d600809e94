/*
 * Turns a shape grid into a scene object with a cell for each filled grid position, and answers
 * where those cells lie. InitBlock sets the id and then takes the same route as a later shape
 * change: ChangeBlockData retires the old cells, stores the new shape, creates its cells and
 * finally moves the picture marker. The pose and centre methods read the live cells in blockItems
 * on each call, so their results follow the block as it moves.
 */
#include "puzzle/VorlakBlockCotroller.h"

#include "config/items/GameItemTools.h"
#include "config/puzzle/BaseBlockDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakBlockItem.h"
#include "puzzle/VorlakGrid.h"
#include "puzzle/VorlakPalette.h"

QF_REGISTER_COMPONENT(VorlakBlockCotroller);

using engine::GameObject;
using engine::Vec3;

void VorlakBlockCotroller::Deserialize(engine::FieldReader& r) {
    r("blockSpriteRenderer", blockSpriteRenderer); r("blockItemsContainer", blockItemsContainer);
}

void VorlakBlockCotroller::Awake() {
    // References that came with the serialized data win; the lookup by child name only fills those
    // left empty.
    if (!blockSpriteRenderer)
        if (auto* t = transform().Find("BlockImg")) blockSpriteRenderer = &t->gameObject();
    if (!blockItemsContainer)
        if (auto* t = transform().Find("BlockItemContainer")) blockItemsContainer = &t->gameObject();
}

engine::Transform* VorlakBlockCotroller::ItemsParent() {
    GameObject* c = blockItemsContainer.get();
    return c ? &c->transform() : &transform();
}

void VorlakBlockCotroller::SetPosition(Vec3 p) {
    // Position() returns this copy, so moving the transform without SetPosition leaves the
    // remembered place untouched.
    savedPosition_ = p;
    transform().setPosition(p);
}

void VorlakBlockCotroller::InitBlock(const VorlakBlockData& data) {
    id = data.id;
    ChangeBlockData(data);
}

void VorlakBlockCotroller::ChangeBlockData(const VorlakBlockData& data) {
    // Old cells leave the physics at once: their destruction waits for the end of the frame and a
    // drop test in between must not find them.
    for (auto& item : blockItems)
        if (auto* c = item.get()) {
            c->gameObject().SetActive(false);
            engine::Object::Destroy(&c->gameObject());
        }
    blockItems.clear();
    blockID = data.blockID;
    islandData = data.sourceData;
    // Sizes and colour must be set before the loop, because CreateVorlakIslandItem reads them to
    // place and tint each cell.
    isize = static_cast<int>(islandData.size());
    jsize = vorlak::ColumnCount(islandData);
    color_ = VorlakPalette::BlockColor(data.pictureID);
    // Cells are added row by row, and GetBlockPose returns them in that order: the rows 1 1 and 0
    // 1 give (0,0), (0,1), (1,1).
    for (int i = 0; i < isize; ++i)
        for (int j = 0; j < jsize; ++j)
            if (vorlak::IsCell(islandData, static_cast<size_t>(i), static_cast<size_t>(j))) CreateVorlakIslandItem(i, j);
    // Runs last because the marker's position is computed from the new cells.
    CreateBlockImg(data.imageSource);
}

void VorlakBlockCotroller::CreateVorlakIslandItem(int i, int j) {
    GameObject* go = engine::Instantiate(kItemTemplate, ItemsParent());
    VorlakBlockItem* item = go ? go->GetComponent<VorlakBlockItem>() : nullptr;
    if (!item) {
        // Without the template a plain cell still takes part in drops and touches.
        if (go) engine::Object::Destroy(go);
        go = &GameObject::Create("VorlakBlockItem", ItemsParent());
        item = &go->AddComponent<VorlakBlockItem>();
    }
    go->setLayer(PuzzleLayers::Ground());
    // Colliders can sit on child objects, so each of those objects gets the layer too; setting it
    // on the root alone would not be enough for them.
    for (auto* child : go->GetComponentsInChildren<engine::Collider>(true)) child->gameObject().setLayer(PuzzleLayers::Ground());
    go->transform().setLocalPosition(vorlak::CellLocalPosition(i, j, isize, jsize));
    go->transform().setLocalScale(Vec3::One());
    item->SetIJ(i, j);
    if (auto* tile = item->BlockItemSprite.get())
        if (auto* r = tile->GetComponent<engine::Renderer>()) r->material().color = color_;
    blockItems.emplace_back(item);
}

void VorlakBlockCotroller::CreateBlockImg(const std::string&) {
    // The cells carry the block's picture colour; "BlockImg" marks the picture's centre, where the
    // placement effect appears.
    if (auto* img = blockSpriteRenderer.get()) img->transform().setPosition(ImageCenter());
}

std::vector<Vec3> VorlakBlockCotroller::GetBlockPose() const {
    std::vector<Vec3> out;
    out.reserve(blockItems.size());
    for (const auto& item : blockItems)
        if (auto* c = item.get()) out.push_back(c->transform().position());
    return out;
}

// Mean of the cells' world positions, or the zero vector without live cells. Cells at x = 0, 0 and
// 3 give x = 1.
Vec3 VorlakBlockCotroller::BlocksCenter() const {
    auto poses = GetBlockPose();
    if (poses.empty()) return {};
    Vec3 sum;
    for (auto p : poses) sum += p;
    return sum / static_cast<float>(poses.size());
}

// The same mean in the space of the cells' parent, so it does not change when the whole block is
// moved.
Vec3 VorlakBlockCotroller::BlocksLocalCenter() const {
    Vec3 sum;
    int n = 0;
    for (const auto& item : blockItems)
        if (auto* c = item.get()) { sum += c->transform().localPosition(); ++n; }
    return n ? sum / static_cast<float>(n) : Vec3{};
}

Vec3 VorlakBlockCotroller::ImageCenter() const {
    // A block without cells has no picture extent: its own position stands in.
    return vorlak::BoundsCentreXZ(GetBlockPose(), transform().position());
}

void VorlakBlockCotroller::ShowPuzzleEffect() {
    // The first successful call creates the effect and keeps it in effectObj; later calls switch
    // that object on again instead of adding another.
    if (auto* fx = effectObj.get()) {
        fx->SetActive(true);
        return;
    }
    const BaseBlockDataItem* shape = BaseBlockDataTools::Instance().GetBaseBlockDataItem(blockID);
    std::string path = shape ? GameItemTools::Instance().GetPrefabPathByID(shape->effID) : std::string();
    if (path.empty()) return;  // no effect for this shape: the placement still counts
    GameObject* fx = engine::Instantiate(path, &transform());
    if (!fx) return;
    GameObject* img = blockSpriteRenderer.get();
    // Set in world space after parenting, so the effect lands on the marker; without a marker the
    // centre is computed from the cells.
    fx->transform().setPosition(img ? img->transform().position() : ImageCenter());
    fx->transform().setLocalScale(Vec3::One());
    fx->transform().setLocalEulerAngles({});
    effectObj = fx;
}
