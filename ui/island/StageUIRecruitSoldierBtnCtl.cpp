/*
 * Runs one recruit button: Recruit pays the energy, creates the soldier and sets timer to 0, and
 * Update lets timer grow back past CDTime during the boss fight. Awake finds the button's kind by
 * which of three button names the object has, then SetSoldierID loads its price and cool-down.
 * Update and OnEnergyAdd both turn energy and cool-down into the cover's fill and the usable
 * state, which ShowAffordable passes on to the HUD's icon. isLock halts all three.
 */
#include "ui/island/StageUIRecruitSoldierBtnCtl.h"

#include <algorithm>

#include "combat/SoldierFactory.h"
#include "config/army/ArmyDatas.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/IslandStageView.h"
#include "services/EventTools.h"
#include "ui/island/StageMainUI.h"

QF_REGISTER_COMPONENT(StageUIRecruitSoldierBtnCtl);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void StageUIRecruitSoldierBtnCtl::Deserialize(engine::FieldReader& r) { r("soldierID", soldierID); }

void StageUIRecruitSoldierBtnCtl::Awake() {
    UIBase::Awake();
    struct Kind {
        const char *button, *price, *cd;
        BuildArmyType type;
    };
    static const Kind kinds[] = {{"btn_CreateArmy", "txt_ArmyCount", "img_CreateArmy", BuildArmyType::Army},
                                 {"btn_CreateAirForce", "txt_AirForceCount", "img_CreateAirForce", BuildArmyType::Air},
                                 {"btn_CreateNavy", "txt_NavyCount", "img_CreateNavy", BuildArmyType::Navy}};
    // The first button found decides the kind. This has to run before SetSoldierID, which writes
    // the price to priceName_.
    for (const Kind& k : kinds) {
        if (!GetSavedComponent<engine::Button>(k.button)) continue;
        buttonName_ = k.button;
        priceName_ = k.price;
        cdName_ = k.cd;
        currentEnmyType = k.type;
        AddClickListener(k.button, [this] { Recruit(); });
        break;
    }
    // Counts as a finished cool-down for any CDTime up to 100, so the button starts ready.
    timer = 100;
    SetSoldierID(soldierID);
    EnableUpdate(0);
}

void StageUIRecruitSoldierBtnCtl::SetSoldierID(int id) {
    soldierID = id;
    // An id without a record keeps the previous price and cool-down.
    if (const ArmyData* a = ArmyDatas::Instance().GetSoldier(id)) {
        CDTime = a->RecruitTime;
        RecruitPay = static_cast<int>(a->RecruitPay);
    }
    SetText(priceName_, std::to_string(RecruitPay));
}

void StageUIRecruitSoldierBtnCtl::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::EnergyAdd, this, &StageUIRecruitSoldierBtnCtl::OnEnergyAdd);
}

void StageUIRecruitSoldierBtnCtl::LockCreatArmyButton() {
    isLock = true;
    ChangeImageFillAmount(cdName_, 1);
    ShowAffordable(false);
}

// Clears the cover only; the button stays unusable until the next Update of the boss fight or the
// next energy event works out whether it can be paid.
void StageUIRecruitSoldierBtnCtl::UnLockCreatArmyButton() {
    isLock = false;
    ChangeImageFillAmount(cdName_, 0);
}

void StageUIRecruitSoldierBtnCtl::OnEnergyAdd(int energy) {
    if (isLock) return;
    // Too little energy covers the button; enough shows what is left of the cool-down.
    ChangeImageFillAmount(cdName_, energy < RecruitPay ? 1.0f : CoolDownFill());
    ShowAffordable(energy >= RecruitPay && CoolDownFill() <= 0);
}

void StageUIRecruitSoldierBtnCtl::ShowAffordable(bool affordable) {
    affordable_ = affordable;
    if (engine::Button* b = GetSavedComponent<engine::Button>(buttonName_)) {
        b->interactable = affordable;
        ShowUsable(*b, affordable);
    }
    StageMainUI* hud = StageMainUI::Instance.get();
    if (!hud) return;
    switch (currentEnmyType) {
        case BuildArmyType::Army: hud->ChangeCreateArmyIcon(affordable); break;
        case BuildArmyType::Air: hud->ChangeCreateAirIcon(affordable); break;
        case BuildArmyType::Navy: hud->ChangeCreateNvayIcon(affordable); break;
    }
}

float StageUIRecruitSoldierBtnCtl::CoolDownFill() const {
    // Keeps a zero CDTime out of the division below.
    if (!(CDTime > 0)) return 0;
    // With CDTime 10, a timer of 0 gives 1, 4 gives 0.6, and 10 or more gives 0.
    return std::clamp(1 - timer / CDTime, 0.0f, 1.0f);
}

// Not the enum's own values, where Air is 1 and Navy is 2, so a cast would swap the two.
int StageUIRecruitSoldierBtnCtl::TypeNumber() const {
    switch (currentEnmyType) {
        case BuildArmyType::Army: return 0;
        case BuildArmyType::Navy: return 1;
        case BuildArmyType::Air: return 2;
    }
    return 0;
}

bool StageUIRecruitSoldierBtnCtl::Recruit() {
    const IslandStageView game = IslandStageView::Current();
    if (isLock || game.step() != GameStep::BossFight) return false;
    // SpendEnergy comes last, so a press during the cool-down never asks for energy.
    if (CoolDownFill() > 0 || !game.SpendEnergy(RecruitPay)) return false;
    SoldierFactory::Instance().CreateSoldier(soldierID);
    timer = 0;
    EventTools::Instance().CreateArmy(game.stageID(), TypeNumber());
    EventCenter::Instance().EventTrigger(EventKey::CreateSoldier, soldierID);
    return true;
}

void StageUIRecruitSoldierBtnCtl::Update() {
    const IslandStageView game = IslandStageView::Current();
    if (game.step() != GameStep::BossFight || isLock) return;
    // Time counts only in the boss fight and while unlocked, so a lock freezes a running
    // cool-down.
    timer += gameObject().world().time().deltaTime;
    const bool enough = static_cast<int>(game.energy()) >= RecruitPay;
    ChangeImageFillAmount(cdName_, enough ? CoolDownFill() : 1.0f);
    ShowAffordable(enough && CoolDownFill() <= 0);
}

void StageUIRecruitSoldierBtnCtl::ShowUsable(engine::Button& button, bool usable) {
    engine::Graphic* face = button.targetGraphic.get();
    if (!face) return;
    // The face's own colour is read once, before the first change below; read later, it could be
    // the white of an unusable button.
    if (!faceKnown_) {
        faceColor_ = face->color;
        faceKnown_ = true;
    }
    // The button's disabled tint is the grey; on a white face it shows as it is.
    face->color = usable ? faceColor_ : engine::Color::White();
}
