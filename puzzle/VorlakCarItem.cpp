/*
 * Resets a board cell to unused at its grid position and drives its look, with a colour for the
 * selected state and two marker objects for the drop preview.
 */
#include "puzzle/VorlakCarItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "puzzle/VorlakPalette.h"

QF_REGISTER_COMPONENT(VorlakCarItem);

void VorlakCarItem::Deserialize(engine::FieldReader& r) {
    r("blockRender", blockRender); r("fitsMark", fitsMark); r("blockedMark", blockedMark);
}

void VorlakCarItem::InitCarItem(const VorlakCarItemData& data) {
    i = data.i;
    j = data.j;
    isUsed = false;
    if (data.isLock)
        if (auto* pic = blockRender.get()) pic->SetActive(false);
    ChangeBlockType(true);
    SetPreview(VorlakDropPreview::None);
}

void VorlakCarItem::ChangeBlockType(bool isSel) {
    selected_ = isSel;
    if (auto* pic = blockRender.get())
        if (auto* r = pic->GetComponent<engine::Renderer>())
            r->material().color = isSel ? VorlakPalette::BoardCell() : VorlakPalette::BoardCellDim();
}

// Each mark is set from its own comparison, so at most one is lit: going from Fits to Blocked
// swaps them, and None puts out both.
void VorlakCarItem::SetPreview(VorlakDropPreview preview) {
    preview_ = preview;
    if (auto* m = fitsMark.get()) m->SetActive(preview == VorlakDropPreview::Fits);
    if (auto* m = blockedMark.get()) m->SetActive(preview == VorlakDropPreview::Blocked);
}
