/*
 * Registers the block cell component and reads its tile reference from serialized data.
 */
#include "puzzle/VorlakBlockItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

QF_REGISTER_COMPONENT(VorlakBlockItem);

void VorlakBlockItem::Deserialize(engine::FieldReader& r) { r("BlockItemSprite", BlockItemSprite); }
