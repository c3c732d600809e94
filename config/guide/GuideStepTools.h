#pragma once
// The guides' steps as data ("Json/Guide/GuideSteps"). A missing table leaves every guide without
// steps: each one skips itself (logged) instead of pointing at nothing.
#include <string_view>
#include <vector>

#include "config/guide/GuideStepItem.h"
#include "framework/core/SingletonBase.h"

class GuideStepTools : public net::quillfen::SingletonBase<GuideStepTools> {
public:
    // The steps of one guide, in table order.
    std::vector<const GuideStepItem*> StepsOf(int guide) const;
    // The step of a guide for a phase of its own; nullptr when the table has none.
    const GuideStepItem* Find(int guide, std::string_view phase = {}) const;
    const std::vector<GuideStepItem>& steps() const { return steps_; }

    // What a step's "ends" names: the word before a colon and the number after it (0 if none).
    static std::string_view EndWord(const GuideStepItem& step);
    static int EndNumber(const GuideStepItem& step);

private:
    friend class net::quillfen::SingletonBase<GuideStepTools>;
    GuideStepTools() = default;
    void Init() override;

    std::vector<GuideStepItem> steps_;
};
