#include "puzzle/AutoComposeWindow.h"

#include "config/hero/HeroDataTools.h"
#include "config/items/GameItemTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "ui/common/HeroShowContainer.h"
#include "ui/common/UITools.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakGameCtl.h"
#include "framework/ui/WindowMotion.h"

QF_REGISTER_COMPONENT(AutoComposeWindow);

void AutoComposeWindow::Show(int id, bool isHero, std::function<void()> closed) {
    closed_ = std::move(closed);
    isHero_ = isHero;
    std::string name;
    int iconItem = 0;
    if (isHero) {
        if (const auto* h = HeroDataTools::Instance().GetHeroDataItem(id)) {
            name = h->HeroName;
            iconItem = h->icon;
        }
    } else if (const auto* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(id)) {
        name = ex->name;
        iconItem = ex->icon;
    }
    SetText("txt_RewordNum", name);
    // The template's picture is only a stand-in: the window shows the face of the cat (or the
    // item) the fragments made, at the template's size. A missing picture keeps the stand-in.
    if (const GameItem* item = GameItemTools::Instance().GetGameItemByID(iconItem)) {
        engine::Texture::RegisterLoader();
        if (auto tex = engine::Resources::Get().Load<engine::Texture>(item->prefabPath))
            if (auto* img = GetSavedComponent<engine::Image>("img_rewordIcon")) img->sprite = std::move(tex);
    }
    // A new cat stands on the showcase, turning; the flat picture stays for an exclusive, or
    // when the figure cannot be shown.
    bool standing = false;
    engine::GameObject* view = UITools::FindDescendant(gameObject(), "HeroShowView");
    if (isHero && view)
        if (auto* raw = view->GetComponent<engine::RawImage>())
            if (HeroShowContainer* show = HeroShowContainer::Get()) {
                show->ShowIn(*raw);
                standing = show->ShowHero(id);
                shownPath_ = standing ? show->CurrentPath() : std::string{};
            }
    UITools::SetShown(*this, "img_rewordIcon", !standing);
    if (view) view->SetActive(standing);
    AddClickListener("btn_GetReword", [this] { Close(); });
}

void AutoComposeWindow::HideFigure() {
    HeroShowContainer* show = HeroShowContainer::Instance.get();
    if (show && !shownPath_.empty() && show->CurrentPath() == shownPath_) show->HideHero();
    shownPath_.clear();
}

void AutoComposeWindow::Close() {
    HideFigure();
    // The hero showcase takes the puzzle camera; a stage in play gets its board view back.
    if (isHero_)
        if (auto* game = VorlakGameCtl::Instance.get(); game && game->currentStageID != -1)
            if (auto* cam = VorlakCameraCtl::Instance.get()) cam->ShowStageCamera();
    auto closed = std::move(closed_);
    closed_ = nullptr;
    net::quillfen::WindowMotion::Close(&gameObject(), true);  // fades out, then goes
    if (closed) closed();
}
