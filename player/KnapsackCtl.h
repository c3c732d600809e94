#pragma once
// Owns the inventory: a count per game item (gold, diamonds, tools, hero fragments, exclusive
// parts, ...). Counts never go negative and never wrap; every successful change is saved, then
// announced. Ids that are not catalog items belong to the puzzle mode's block bag, which takes
// them through the handler it installs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/SingletonBase.h"
#include "player/KnapsackItem.h"

class KnapsackCtl : public net::quillfen::SingletonBase<KnapsackCtl> {
public:
    static constexpr int GoldID = 50002;
    static constexpr int DiamondID = 50003;
    static constexpr int ReflashBlockID = 50004;
    static constexpr int ToolBlockID = 50005;
    const std::string KnapsackName = "Knapsack";

    int64_t GetItemNum(int itemID) const;
    // False, with nothing changed, when the count would go below 0 or past the 64-bit range, or
    // for a change of 0 or less on an item never held.
    bool ChangeItemNum(int itemID, int64_t changeNum);

    // Pays `pay` of one catalog item for `get` of another in one change and one save, so a game
    // closed at any moment has either both or neither. False, with nothing changed, when the
    // payment is not held, either amount is not above 0, an id is not a catalog item or the
    // gain would overflow.
    bool Exchange(int payID, int64_t pay, int getID, int64_t get);

    bool ChangeGold(int64_t num);
    bool ChangeDiamond(int64_t num);
    int64_t GetGold() const { return GetItemNum(GoldID); }
    int64_t GetDiamond() const { return GetItemNum(DiamondID); }
    void ChangeToolBlockNum(int num);
    void ChangeReflashBlockNum(int num);
    int GetToolBlockNum() const;
    int GetReflashBlockNum() const;

    void LoadUserknapsack();
    void SaveUserknapsack();

    // Takes changes of ids outside the catalog (block-bag entries); answers whether it could.
    using BlockBagHandler = std::function<bool(int blockBagID, int64_t changeNum)>;
    void SetBlockBagHandler(BlockBagHandler handler) { blockBag_ = std::move(handler); }

    const std::vector<KnapsackItem>& items() const { return knapsackItems; }

private:
    friend class net::quillfen::SingletonBase<KnapsackCtl>;
    KnapsackCtl() = default;
    void Init() override { LoadUserknapsack(); }
    KnapsackItem* Find(int itemID);
    const KnapsackItem* Find(int itemID) const;

    std::vector<KnapsackItem> knapsackItems;
    BlockBagHandler blockBag_;
};
