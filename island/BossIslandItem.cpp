/*
 * Keeps each piece's grid place and switches its edge walls. SetPos gives ground pieces a first
 * guess from their place alone, which ChangeCollider can later replace, while a breakable piece
 * waits for contact with the ground layer.
 */
#include "island/BossIslandItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/physics/Collider.h"
#include "island/IslandLayers.h"

QF_REGISTER_COMPONENT(BossIslandItemBase);
QF_REGISTER_COMPONENT(BossIslandBlackItem);
QF_REGISTER_COMPONENT(BossIslandNormalItem);
QF_REGISTER_COMPONENT(BossIslandBreakableItem);

void BossIslandItemBase::Deserialize(engine::FieldReader& r) {
    r("left", left);
    r("top", top);
    r("right", right);
    r("bottom", bottom);
}

// Every wall is optional, so a prefab may leave out sides.
void BossIslandItemBase::ChangeCollider(bool isLeft, bool isTop, bool isRight, bool isBottom) {
    if (engine::GameObject* o = left.get()) o->SetActive(isLeft);
    if (engine::GameObject* o = top.get()) o->SetActive(isTop);
    if (engine::GameObject* o = right.get()) o->SetActive(isRight);
    if (engine::GameObject* o = bottom.get()) o->SetActive(isBottom);
}

void BossIslandItemBase::SetPos(int pi, int pj, int, int) {
    i = pi;
    j = pj;
}

// With maxj 10, column 0 gets the left wall and column 9 the right one; row 0 closes the top.
void BossIslandBlackItem::SetPos(int pi, int pj, int, int maxj) {
    i = pi;
    j = pj;
    ChangeCollider(j == 0, i == 0, j == maxj - 1, false);
}

// Band pieces have ground behind them, so the top stays open and the last row closes the bottom.
void BossIslandNormalItem::SetPos(int pi, int pj, int maxi, int maxj) {
    i = pi;
    j = pj;
    ChangeCollider(j == 0, false, j == maxj - 1, i == maxi - 1);
}

void BossIslandBreakableItem::Deserialize(engine::FieldReader& r) {
    BossIslandItemBase::Deserialize(r);
    r("BreakCtrl", BreakCtrl);
}

void BossIslandBreakableItem::BreakIsland() {
    if (engine::Animator* a = BreakCtrl.get()) a->SetTrigger("break");
}

void BossIslandBreakableItem::OnTriggerEnter(engine::Collider& other) {
    // isBreak latches, so touching several ground colliders triggers the animation once.
    if (isBreak || other.gameObject().layer() != IslandLayers::Ground()) return;
    isBreak = true;
    BreakIsland();
}
