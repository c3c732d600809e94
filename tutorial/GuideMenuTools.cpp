/*
 * Lets the guides drive the main menu and find the chest button, and copes with either being
 * absent.
 */
#include "tutorial/GuideMenuTools.h"

#include "engine/core/GameObject.h"
#include "ui/island/MainUI.h"

namespace GuideMenuTools {

void UnlockPages() {
    if (MainUI* m = MainUI::Instance.get()) {
        m->UnlockShop();
        m->UnlockHero();
    }
}

void ChangeToPage(int index, std::function<void()> done) {
    if (MainUI* m = MainUI::Instance.get()) m->ChangeToPage(index, true, std::move(done));
    else if (done) done();
}

engine::GameObject* FreeChestButton() {
    // The order matters when both buttons are active: the first name wins. A button hidden by a
    // parent is passed over.
    for (const char* name : {"btn_GetFreeBox", "btn_GetRealFreeBox"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy()) return go;
    return nullptr;
}

}  // namespace GuideMenuTools
