/*
 * Drives a whole battle from one routine: load, board bonus, skill refresh, pause, start. It
 * builds the line-up from the hero table and passes it to VorlakFightCtl, then polls a shared
 * result until the load has answered.
 */
#include "puzzle_battle/VorlakBattleBench.h"

#include <memory>

#include "config/hero/HeroDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle_battle/VorlakFightCtl.h"

QF_REGISTER_COMPONENT(VorlakBattleBench);

void VorlakBattleBench::Deserialize(engine::FieldReader& r) {
    r("stageID", stageID);
    r("heroIDs", heroIDs);
    r("heroLevel", heroLevel);
    r("boardCells", boardCells);
    r("startDelay", startDelay);
}

std::vector<PlayerHeroTransData> VorlakBattleBench::LineUp(const std::vector<int>& heroIDs, int level) {
    std::vector<PlayerHeroTransData> out;
    for (int id : heroIDs) {
        const HeroDataItem* record = HeroDataTools::Instance().GetHeroDataItem(id);
        // An unknown id is logged and skipped, so the line-up can be shorter than heroIDs.
        if (!record) {
            engine::Log::Error("测试台: 英雄表中没有英雄 " + std::to_string(id));
            continue;
        }
        out.push_back(PlayerHeroDataCtl::Instance().MakeView(*record, level, record->InitialStar, true));
    }
    return out;
}

void VorlakBattleBench::Start() { StartRoutine(Run()); }

engine::Routine VorlakBattleBench::Run() {
    // Gives the other components of the scene a frame to wake, since the controller's Instance is
    // set in its Awake.
    co_await engine::NextFrame{};
    VorlakFightCtl* ctl = VorlakFightCtl::Instance.get();
    if (!ctl) co_return;
    // Shared: the answer may come after this bench is gone.
    auto result = std::make_shared<int>(-1);
    ctl->InitDataWithLineUp(stageID, LineUp(heroIDs, heroLevel), [result](bool ok) { *result = ok ? 1 : 0; });
    while (*result < 0) co_await engine::NextFrame{};
    if (*result != 1) co_return;
    // Has to come after the load, when the controller has heroes to pass the number to, and before
    // StartFight, after which placements are ignored.
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::VorlakAddNewBlock, boardCells);
    ctl->RefreshHeroSkill();
    co_await engine::WaitSeconds{startDelay};
    // Instance is read again because the controller may have been destroyed during the delay.
    if (auto* c = VorlakFightCtl::Instance.get()) c->StartFight();
}
