/*
 * Chooses shapes and builds scene blocks from them, pairing each controller object with a shared
 * VorlakBlock record. The board, tool, random and bag paths all end in CreateBlock, which picks a
 * picture, builds the object and hands out the next id. The deck for grouped boards lives across
 * calls in blocksGroup, with backBlock as the copy it is refilled from. Bag blocks are also listed
 * in bagBlocks, so that the next load can remove the unused ones.
 */
#include "puzzle/BlockLoader.h"

#include <algorithm>
#include <string>

#include "config/puzzle/BaseBlockDataTools.h"
#include "config/puzzle/CarDataTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "framework/debug/DebugTools.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "puzzle/VorlakBlockBagCtl.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle/VorlakStageSceneMgr.h"

using engine::GameObject;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::DebugTools;

void BlockLoader::Init() {
    EventCenter::Instance().AddListener(EventKey::ClearStage, this, &BlockLoader::OnClearStage);
    EventCenter::Instance().AddListener(EventKey::ReflashCar, this, &BlockLoader::OnReflashCar);
}

void BlockLoader::OnClearStage() {
    id = 0;
    ClearBagBlocks(true);
    blocksGroup.reset();
    backBlock.clear();
}

// Dropping the deck lets the next deal adopt a new group; block ids and bag blocks carry on.
void BlockLoader::OnReflashCar() {
    blocksGroup.reset();
    backBlock.clear();
}

// A slot counts as filled when it has a path or a positive id at the same index. Paths {"a", "",
// "c"} with no ids give slots 0 and 2. Slots beyond the end of picPaths are not considered.
int BlockLoader::RandomPicIndex(const BaseBlockDataItem& record) {
    std::vector<int> filled;
    for (size_t k = 0; k < record.picPaths.size(); ++k)
        if (!record.picPaths[k].empty() || (k < record.picIDs.size() && record.picIDs[k] > 0)) filled.push_back(static_cast<int>(k));
    if (filled.empty()) return 0;
    return filled[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(filled.size())))];
}

const BaseBlockDataItem* BlockLoader::GetGroupBlock(const std::vector<int>& group) {
    // The group is taken only when there is no deck. Until a reset clears it, later calls keep
    // dealing the first group and ignore their argument, even though the caller draws a group each
    // time.
    if (!blocksGroup) {
        blocksGroup = group;
        backBlock = group;
    }
    const auto& shapes = BaseBlockDataTools::Instance();
    // Ids that name no shape are dropped from the deck rather than dealt as nothing.
    for (int tries = 0; tries < 2; ++tries) {
        // The first pass may use up a deck holding only unknown ids; the second refills from
        // backBlock, already cleared of those ids. If that is empty too, the caller gets null.
        if (blocksGroup->empty()) blocksGroup->insert(blocksGroup->end(), backBlock.begin(), backBlock.end());
        while (!blocksGroup->empty()) {
            int at = engine::Random::Range(0, static_cast<int>(blocksGroup->size()));
            int shapeID = (*blocksGroup)[static_cast<size_t>(at)];
            // A dealt entry leaves the deck but stays in backBlock. A group {4, 4, 9} therefore
            // deals 4 twice and 9 once, in random order, before it is refilled.
            blocksGroup->erase(blocksGroup->begin() + at);
            if (const auto* s = shapes.GetBaseBlockDataItem(shapeID)) {
                DebugTools::LogError("发牌: " + std::to_string(shapeID) + "，剩余 " + std::to_string(blocksGroup->size()));
                return s;
            }
            engine::Log::Error("底板方块组里的方块不存在: " + std::to_string(shapeID));
            // Removes every copy of the unknown id, so a refill does not bring it back.
            std::erase(backBlock, shapeID);
        }
    }
    return nullptr;
}

VorlakBlockPtr BlockLoader::CreateBlockByBaseBoardID(int carID) {
    currentCarID = carID;
    const CarDataItem* car = CarDataTools::Instance().GetCarDataItem(carID);
    const BaseBlockDataItem* shape = nullptr;
    if (car && car->carBlocks.size() >= 2) {
        const std::vector<int>* group = CarDataTools::Instance().GetRandomBlockGroup(carID);
        shape = GetGroupBlock(group ? *group : std::vector<int>{});
    } else if (car && !car->carBlocks.empty() && !car->carBlocks.front().empty()) {
        const auto& first = car->carBlocks.front();
        // The id drawn may name no shape, so up to eight draws are made before giving up; the
        // limit ends the loop when the group has no valid id.
        for (int tries = 0; tries < 8 && !shape; ++tries)
            shape = BaseBlockDataTools::Instance().GetBaseBlockDataItem(
                first[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(first.size())))]);
    }
    // Reached for an unknown board, an empty group or failed draws alike.
    if (!shape) {
        engine::Log::Error("底板没有可发的方块，随机发一个: " + std::to_string(carID));
        shape = BaseBlockDataTools::Instance().GetRandomBaseBlockDataItem();
    }
    return CreateBlock(shape);
}

VorlakBlockPtr BlockLoader::CreateBlock(const BaseBlockDataItem* record) {
    if (!record) return nullptr;
    int picIndex = RandomPicIndex(*record);
    VorlakBlockCotroller* obj = CreateBlockObj(*record, picIndex);
    if (!obj) return nullptr;
    auto block = std::make_shared<VorlakBlock>();
    // The object was built with this same id. It is raised only after success, so a failed build
    // uses up no number and the object and its record agree.
    block->id = id;
    block->picIndex = picIndex;
    block->blockController = obj;
    // The record is copied, so the block does not depend on the caller's pointer staying valid.
    block->itemData = *record;
    ++id;
    return block;
}

VorlakBlockCotroller* BlockLoader::CreateBlockObj(const BaseBlockDataItem& record, int picIndex) {
    VorlakStageSceneMgr* scene = VorlakStageSceneMgr::Instance.get();
    // Without a scene or container the block is still created, with no parent.
    engine::Transform* parent = scene && scene->BlocksContainer ? &scene->BlocksContainer->transform() : nullptr;
    GameObject* go = engine::Instantiate(kBlockTemplate, parent);
    if (!go) return nullptr;
    go->setName("Block" + std::to_string(id));
    go->transform().setLocalPosition({});
    go->transform().setLocalScale(engine::Vec3::One());
    auto* block = go->GetComponent<VorlakBlockCotroller>();
    // The object already exists at this point, so it is destroyed before returning null; otherwise
    // an unusable block would stay in the scene.
    if (!block) {
        engine::Log::Error(std::string("方块模板的根上没有 VorlakBlockCotroller: ") + kBlockTemplate);
        engine::Object::Destroy(go);
        return nullptr;
    }
    VorlakBlockData data;
    data.id = id;
    data.blockID = record.id;
    data.sourceData = record.BlockDataList;
    // RandomPicIndex answers 0 even for a record without pictures, and the two lists may differ in
    // length, so each is checked separately and a missing entry leaves its field at the default.
    if (picIndex >= 0 && picIndex < static_cast<int>(record.picPaths.size())) data.imageSource = record.picPaths[static_cast<size_t>(picIndex)];
    if (picIndex >= 0 && picIndex < static_cast<int>(record.picIDs.size())) data.pictureID = record.picIDs[static_cast<size_t>(picIndex)];
    block->InitBlock(data);
    return block;
}

VorlakBlockPtr BlockLoader::CreateToolBlock() {
    VorlakBlockPtr block = CreateBlock(BaseBlockDataTools::Instance().GetToolBlockDataItem());
    if (block)
        if (auto* c = block->blockController.get()) c->isToolBlock = true;
    return block;
}

void BlockLoader::ClearRandmonGroup() {
    randomGroup.assign(std::begin(threeRandomSource), std::end(threeRandomSource));
}

std::vector<VorlakBlockPtr> BlockLoader::GetThreeRandomBlock(int haveGroup) {
    // The pool is kept between calls and refilled only when empty. From the full seven with
    // haveGroup 5, six remain, three are drawn and three stay for the next call, so shapes do not
    // repeat until a refill.
    if (randomGroup.empty()) ClearRandmonGroup();
    std::erase(randomGroup, haveGroup);
    std::vector<VorlakBlockPtr> out;
    for (int k = 0; k < 3 && !randomGroup.empty(); ++k) {
        int at = engine::Random::Range(0, static_cast<int>(randomGroup.size()));
        if (auto b = CreateBlock(BaseBlockDataTools::Instance().GetBaseBlockDataItem(randomGroup[static_cast<size_t>(at)]))) out.push_back(b);
        // The id is removed even when no block could be built from it.
        randomGroup.erase(randomGroup.begin() + at);
    }
    return out;
}

std::vector<VorlakBlockPtr> BlockLoader::LoadBagBlocks() {
    // Clears the previous load first, so calling this again does not leave two copies of the
    // blocks still unused.
    ClearBagBlocks(false);
    for (const auto& slot : VorlakBlockBagCtl::Instance().GetVorlakBlockBagItems()) {
        if (!slot.itemData) continue;
        VorlakBlockPtr block = CreateBlock(&*slot.itemData);
        if (!block) continue;
        // Ties the block to its slot; ClearBagBlocks later passes this id to IsBlockUsed.
        block->bagID = slot.id;
        bagBlocks.push_back(block);
    }
    return bagBlocks;
}

// With true it destroys every listed block that still has a controller. With false it spares
// blocks that are used, in the car or currently selected.
void BlockLoader::ClearBagBlocks(bool isAllClear) {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    for (const auto& b : bagBlocks) {
        VorlakBlockCotroller* c = b ? b->blockController.get() : nullptr;
        if (!c) continue;
        if (!isAllClear) {
            bool held = game && game->currentSelBlock.get() == c;
            if (VorlakBlockBagCtl::Instance().IsBlockUsed(b->bagID) || c->isInCar || held) continue;
        }
        c->gameObject().SetActive(false);
        engine::Object::Destroy(&c->gameObject());
    }
    // Spared blocks leave the list too, so later calls, even with true, no longer reach them from
    // here.
    bagBlocks.clear();
}
