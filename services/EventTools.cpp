/*
 * Turns each game event into a key with string values and passes it to the analytics component
 * found through its static reference. Without a component the call quietly does nothing, so game
 * code can report events in scenes that have none.
 */
#include "services/EventTools.h"

#include <string>

#include "services/AnalyticsCtl.h"

namespace {
// The map is this function's own copy, so it can be moved onward.
void Send(const std::string& key, std::map<std::string, std::string> values) {
    if (AnalyticsCtl* a = AnalyticsCtl::Instance.get()) a->OnEvent(key, std::move(values));
}
}  // namespace

void EventTools::LogIn() {
    if (AnalyticsCtl* a = AnalyticsCtl::Instance.get()) a->LoginEvent();
}
void EventTools::LoadStage(int stageID) { Send("LoadStage", {{"stageID", std::to_string(stageID)}}); }
void EventTools::StageWin(int stageID) { Send("StageWin", {{"stageID", std::to_string(stageID)}}); }
void EventTools::StageLose(int stageID) { Send("StageLose", {{"stageID", std::to_string(stageID)}}); }
void EventTools::CreateArmy(int stageID, int soldierID) {
    Send("CreateArmy", {{"stageID", std::to_string(stageID)}, {"soldierID", std::to_string(soldierID)}});
}
