#include "autoplay/BotPlayer.h"

#include <algorithm>

namespace {
constexpr int kFramesPerSecond = 60;
}  // namespace

std::optional<BotPlayer::Skill> BotPlayer::ParseSkill(std::string_view text) {
    if (text == "expert") return Skill::Expert;
    if (text == "average") return Skill::Average;
    if (text == "casual") return Skill::Casual;
    return std::nullopt;
}

const char* BotPlayer::Name(Skill skill) {
    switch (skill) {
        case Skill::Expert: return "expert";
        case Skill::Average: return "average";
        case Skill::Casual: return "casual";
    }
    return "expert";
}

int BotPlayer::ReactionFrames() const {
    switch (settings_.skill) {
        case Skill::Expert: return 0;
        case Skill::Average: return 2 * kFramesPerSecond;
        case Skill::Casual: return 4 * kFramesPerSecond;
    }
    return 0;
}

std::optional<int> BotPlayer::SkillWaitFrames() const {
    switch (settings_.skill) {
        case Skill::Expert: return 0;
        // Late: the skill sits ready for a while before it is remembered.
        case Skill::Average: return 6 * kFramesPerSecond;
        case Skill::Casual: return std::nullopt;
    }
    return std::nullopt;
}

bool BotPlayer::UpgradesNow(bool lostSinceLastStage) const {
    if (!settings_.upgrades) return false;
    return settings_.skill != Skill::Casual || lostSinceLastStage;
}

std::optional<boardcover::Placement> BotPlayer::PlaceWithoutPlan(const boardcover::CellSet& free,
                                                                 const std::vector<boardcover::Offer>& offers) {
    using boardcover::Fits;
    std::vector<boardcover::Placement> fits;
    for (const auto& offer : offers)
        for (const auto& [taps, shape] : offer.orientations)
            for (auto at : free)
                if (Fits(free, shape, at)) fits.push_back({offer.slot, taps, at});
    if (fits.empty()) return std::nullopt;
    if (settings_.skill == Skill::Casual) return fits[Pick(fits.size())];
    // The first fit seen from a corner: rows from the top or the bottom, columns from the left
    // or the right; the blocks in their tray order, each as it is turned.
    const size_t corner = Pick(4);
    const int di = corner & 1 ? -1 : 1, dj = corner & 2 ? -1 : 1;
    auto before = [&](const boardcover::Placement& a, const boardcover::Placement& b) {
        const auto ka = std::pair(di * a.at.first, dj * a.at.second), kb = std::pair(di * b.at.first, dj * b.at.second);
        if (ka != kb) return ka < kb;
        return std::pair(a.slot, a.taps) < std::pair(b.slot, b.taps);
    };
    return *std::min_element(fits.begin(), fits.end(), before);
}
