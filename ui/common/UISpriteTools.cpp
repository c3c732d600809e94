/*
 * Loads both block pictures into SpriteTools' cache; one message covers either or both missing,
 * and a missing one stays null.
 */
#include "ui/common/UISpriteTools.h"

#include "engine/core/Log.h"
#include "ui/common/SpriteTools.h"

void UISpriteTools::Init() {
    auto& sprites = SpriteTools::Instance();
    blockFinish_ = sprites.GetSpriteByResourcePath(kBlockFinish, true);
    blockNormal_ = sprites.GetSpriteByResourcePath(kBlockNormal, true);
    if (!blockFinish_ || !blockNormal_) engine::Log::Error("关卡方块图片不存在");
}
