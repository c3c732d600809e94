#pragma once
// A guide run from its rows of "Json/Guide/GuideSteps": each row first switches the main menu page
// or waits if it asks to, then points the hand at its target with its bubble and sound, and moves
// on when its end comes: a touch on the hand ("touch"), a press of the target through the hand
// ("press"), or a chest opened and then collected ("chest:ID"). When the last row ends the guide is
// done (marked passed). The guide's own code runs only where a row names it (a collected chest).
#include <functional>
#include <vector>

#include "config/guide/GuideStepItem.h"
#include "tutorial/GuideStepBasse.h"

class GuideScriptStep : public GuideStepBasse {
public:
    // Runs when a "chest:ID" row's chest has been collected, before the next row shows.
    std::function<void(int chestID)> onChestCollected;

    void Init() override;
    // Starts at the first row of the owning guide.
    void ShowGuideStep() override;
    // The hand was touched: the shown row ends its way.
    void MoveToNextStep();
    // The row on screen (or being prepared), -1 before the start.
    int rowIndex() const { return row_; }

private:
    void ShowRow(int index);
    void PointAtRow();
    void Next();
    const GuideStepItem* Row() const;

    std::vector<const GuideStepItem*> rows_;
    int row_ = -1;
    int serial_ = 0;  // a page switch or wait that comes back after the row moved on does nothing
};
