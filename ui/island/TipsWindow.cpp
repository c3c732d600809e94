/*
 * Shows a tip either as text alone or as an icon with text, and destroys its own object once its
 * unscaled age reaches lifeSeconds.
 */
#include "ui/island/TipsWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/common/UITools.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(TipsWindow);

void TipsWindow::Awake() {
    UIBase::Awake();
    // Tips count real time: they also leave a paused stage.
    EnableUpdate(0);
}

// A second message does not reset age_, so it gets only the time the tip has left.
void TipsWindow::ShowText(const std::string& msg) {
    UITools::SetShown(*this, "con_IconMode", false);
    UITools::SetShown(*this, "txt_TxtMode", true);
    SetText("txt_TxtMode", msg);
}

void TipsWindow::ShowIcon(std::shared_ptr<engine::Texture> icon, const std::string& msg) {
    UITools::SetShown(*this, "txt_TxtMode", false);
    UITools::SetShown(*this, "con_IconMode", true);
    UITools::SetPicture(*this, "img_TipsIcon", std::move(icon));
    SetText("txt_IconMode", msg);
}

void TipsWindow::Update() {
    // With 1.6 seconds of life and frames of 0.5, the fourth frame brings the age to 2.0 and ends
    // the tip.
    age_ += gameObject().world().time().unscaledDeltaTime;
    if (age_ >= lifeSeconds) engine::Object::Destroy(gameObject());
}

void TipsWindow::Deserialize(engine::FieldReader& r) { r("lifeSeconds", lifeSeconds); }
