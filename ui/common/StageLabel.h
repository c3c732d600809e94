#pragma once
// The one number a player knows a stage by, the same in both modes, on tiles, labels, lock texts
// and reports: its place in the campaign's level plan (1 = the first stage). Internal ids never
// reach a player.
#include <string>

namespace StageLabel {

// 0 for a stage the level plan does not hold.
int Number(int stageID);
// "第N关"; an unknown stage reads "第?关".
std::string Title(int stageID);

}  // namespace StageLabel
