/*
 * Plays a guide as a chain of config rows on one reused hand. ShowGuideStep loads the rows,
 * ShowRow prepares one (pages, wait), and PointAtRow aims the hand and speaks. A touch then
 * reaches MoveToNextStep, which acts on the row's end word and calls Next for the following row or
 * the finish. Page slides, waits and chests answer through callbacks, so row_ and serial_ tell
 * which row is current.
 */
#include "tutorial/GuideScriptStep.h"

#include <string>

#include "config/guide/GuideStepTools.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/timer/TimerTools.h"
#include "tutorial/GuideBase.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideMenuTools.h"
#include "ui/island/WindowBase.h"

void GuideScriptStep::Init() {
    GuideStepBasse::Init();
    MakeHandClickable([this] { MoveToNextStep(); });
}

const GuideStepItem* GuideScriptStep::Row() const {
    return row_ >= 0 && row_ < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row_)] : nullptr;
}

void GuideScriptStep::ShowGuideStep() {
    rows_ = owner() ? GuideStepTools::Instance().StepsOf(owner()->GuideID) : std::vector<const GuideStepItem*>{};
    if (rows_.empty()) {
        if (owner()) owner()->Skip("引导表中没有这个引导的步骤");
        return;
    }
    ShowRow(0);
}

void GuideScriptStep::ShowRow(int index) {
    row_ = index;
    // Each call takes a new number and the callback keeps its own copy. If a wait started as 3
    // ends after serial_ became 4, it no longer matches and leaves the newer row alone.
    const int serial = ++serial_;
    const GuideStepItem& row = *rows_[static_cast<size_t>(index)];
    if (dialog) dialog->HideDialog();
    dialog = {};
    if (row.unlockPages) GuideMenuTools::UnlockPages();
    auto point = engine::Action::Bind(this, "guideRow", [this, serial] {
        if (serial == serial_) PointAtRow();
    });
    if (row.delay > 0) {
        // The page slides while the wait runs; the hand comes when the wait is over.
        if (row.page >= 0) GuideMenuTools::ChangeToPage(row.page, {});
        net::quillfen::TimerTools::Instance().AddTimeTask(std::move(point), row.delay, net::quillfen::TimeUnit::Second);
    } else if (row.page >= 0) {
        GuideMenuTools::ChangeToPage(row.page, [point] { point(); });
    } else {
        PointAtRow();
    }
}

void GuideScriptStep::PointAtRow() {
    const GuideStepItem* row = Row();
    // The guide may have lost its row or owner by the time a wait or slide ends.
    if (!row || !owner()) return;
    engine::GameObject* target = FindRowTarget(*row);
    if (!target) {
        owner()->Skip(row->target + " 不在屏幕上");
        return;
    }
    FollowControl(*target);
    SayRow(*row);
    // The base version is called on purpose: this class's override would reload the rows and start
    // again at row 0.
    GuideStepBasse::ShowGuideStep();
}

void GuideScriptStep::MoveToNextStep() {
    const GuideStepItem* row = Row();
    // The hand is hidden as soon as a row ends, so a second touch while the next row is prepared
    // is ignored.
    if (!row || !handShown()) return;
    const std::string_view end = GuideStepTools::EndWord(*row);
    HideGuideStep();
    if (end == "press") {
        // Hiding the hand does not stop the following, so the target can still be read here.
        engine::GameObject* target = followed();
        auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
        const bool last = row_ + 1 >= static_cast<int>(rows_.size());
        // The last press leaves the screen (a stage starts): the guide is marked done first, as
        // whatever the press starts may clear it at once.
        if (last && owner()) owner()->Finish();
        if (button) button->Click();
        if (!last) Next();
        return;
    }
    if (end == "chest") {
        const int chest = GuideStepTools::EndNumber(*row);
        WindowBase* w = WindowBase::Instance.get();
        auto collected = engine::Action::Bind(this, "guideChest", [this, chest] {
            if (onChestCollected) onChestCollected(chest);
            Next();
        });
        // A chest that does not open would never call back, so the guide finishes here instead of
        // waiting on this row forever.
        if (!w || !w->OpenTreasureBox(chest, std::move(collected))) {
            engine::Log::Error("引导宝箱无法打开: " + std::to_string(chest));
            if (owner()) owner()->Finish();
        }
        return;
    }
    Next();
}

void GuideScriptStep::Next() {
    // The press or the chest may have cleared the guide in the meantime; no further row may show
    // then.
    if (!owner() || owner()->cleared()) return;
    if (row_ + 1 >= static_cast<int>(rows_.size())) {
        owner()->Finish();
        return;
    }
    ShowRow(row_ + 1);
}
