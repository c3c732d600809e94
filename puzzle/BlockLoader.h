#pragma once
// Deals and builds the blocks of a puzzle stage. A board with two or more shape groups deals one
// group like a deck of cards (reshuffled when it runs out); a board with one group draws from it
// with repetition. Reset by "ClearStage" (and the deck by "ReflashCar").
#include <optional>
#include <vector>

#include "config/puzzle/BaseBlockDataItem.h"
#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "puzzle/VorlakBlock.h"

class VorlakBlockCotroller;

class BlockLoader : public net::quillfen::SingletonBase<BlockLoader>, public engine::Trackable {
public:
    static constexpr const char* kBlockTemplate = "Vorlak/prefab/Island/VorlakSceneBlock";

    int currentCarID = 0;
    int id = 0;
    std::optional<std::vector<int>> blocksGroup;
    std::vector<int> backBlock;
    std::vector<VorlakBlockPtr> bagBlocks;
    std::vector<int> randomGroup;
    static constexpr int threeRandomSource[] = {1, 5, 9, 13, 17, 21, 25};

    // Never empty while the shape table has a shape: a board or group that deals nothing falls
    // back to a random shape (logged).
    VorlakBlockPtr CreateBlockByBaseBoardID(int carID);
    VorlakBlockPtr CreateBlock(const BaseBlockDataItem* record);
    VorlakBlockCotroller* CreateBlockObj(const BaseBlockDataItem& record, int picIndex);
    VorlakBlockPtr CreateToolBlock();
    void ClearRandmonGroup();
    std::vector<VorlakBlockPtr> GetThreeRandomBlock(int haveGroup);
    bool IsCurrentCarHaveMoreBlock() const { return blocksGroup && !blocksGroup->empty(); }
    std::vector<VorlakBlockPtr> LoadBagBlocks();
    void ClearBagBlocks(bool isAllClear);

    // A uniform picture index among the record's filled picture slots (0 when it has none).
    static int RandomPicIndex(const BaseBlockDataItem& record);

private:
    friend class net::quillfen::SingletonBase<BlockLoader>;
    BlockLoader() = default;
    void Init() override;
    void OnClearStage();
    void OnReflashCar();
    const BaseBlockDataItem* GetGroupBlock(const std::vector<int>& group);
};
