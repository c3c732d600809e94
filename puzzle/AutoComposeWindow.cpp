/*
 * Shows one composed result by name and, on closing, hands control back through the callback given
 * to Show. VorlakAutoCompose uses that callback to open the next result.
 */
#include "puzzle/AutoComposeWindow.h"

#include "config/hero/HeroDataTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/core/ComponentRegistry.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakGameCtl.h"
#include "framework/ui/WindowMotion.h"

QF_REGISTER_COMPONENT(AutoComposeWindow);

void AutoComposeWindow::Show(int id, bool isHero, std::function<void()> closed) {
    closed_ = std::move(closed);
    isHero_ = isHero;
    std::string name;
    if (isHero) {
        if (const auto* h = HeroDataTools::Instance().GetHeroDataItem(id)) name = h->HeroName;
    } else if (const auto* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(id)) {
        // An id missing from its table leaves the name empty, and the window still opens.
        name = ex->name;
    }
    SetText("txt_RewordNum", name);
    AddClickListener("btn_GetReword", [this] { Close(); });
}

void AutoComposeWindow::Close() {
    // The hero showcase takes the puzzle camera; a stage in play gets its board view back.
    if (isHero_)
        if (auto* game = VorlakGameCtl::Instance.get(); game && game->currentStageID != -1)
            if (auto* cam = VorlakCameraCtl::Instance.get()) cam->ShowStageCamera();
    // Moved out and cleared before it runs, so a second Close during the fade cannot advance the
    // queue twice.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    net::quillfen::WindowMotion::Close(&gameObject(), true);  // fades out, then goes
    // Runs without waiting for the fade, so the next window may open while this one is still
    // leaving.
    if (closed) closed();
}
