#pragma once
// What a run earns and spends of gold, diamonds and hero fragments, seen from the bag after every
// frame: a rise is earned, a fall is spent. Earning and spending never meet in one frame (a
// purchase is a press, a reward another), so the two sums are exact.
#include <cstdint>
#include <vector>

#include "player/KnapsackCtl.h"
#include "player/PlayerHeroDataCtl.h"

class BotLedger {
public:
    struct Flow {
        int64_t held = 0, earned = 0, spent = 0;
        void Saw(int64_t now) {
            if (now > held) earned += now - held;
            else spent += held - now;
            held = now;
        }
    };

    void Look() {
        auto& bag = KnapsackCtl::Instance();
        if (fragmentIDs_.empty())
            for (const auto& h : PlayerHeroDataCtl::Instance().GetAllHeroData()) fragmentIDs_.push_back(h.itemId);
        int64_t fragments = 0;
        for (int id : fragmentIDs_) fragments += bag.GetItemNum(id);
        if (!started_) {  // what the profile held before the run is neither earned nor spent
            gold.held = bag.GetGold();
            diamonds.held = bag.GetDiamond();
            this->fragments.held = fragments;
            started_ = true;
            return;
        }
        gold.Saw(bag.GetGold());
        diamonds.Saw(bag.GetDiamond());
        this->fragments.Saw(fragments);
    }

    Flow gold, diamonds, fragments;

private:
    bool started_ = false;
    std::vector<int> fragmentIDs_;
};
