/*
 * Loads the feeding lines and returns a random one by value.
 */
#include "config/puzzle/EatDialogTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"
#include "engine/core/Random.h"

void EatDialogTools::Init() { items_ = TableLoader::LoadList<EatDialogItem>(Constances::EatDialog_EatDialogJsonPath); }

std::string EatDialogTools::GetRandomEatDialog() const {
    // With no lines there is no valid index to draw.
    if (items_.empty()) return {};
    return items_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items_.size())))].msg;
}
