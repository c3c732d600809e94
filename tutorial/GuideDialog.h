#pragma once
// The text bubble of a guide: a cream panel with the speaker's portrait and the guide's words. A
// bubble takes no touches unless it is asked to close on one.
#include <functional>
#include <string>

#include "framework/ui/UIBase.h"

class GuideDialog : public net::quillfen::UIBase {
public:
    static constexpr const char* kTemplate = "prefab/UI/Guide/GuideDialog";

    engine::Ref<engine::Text> guideDialogTxt, txt_CloseGuide;

    // A new bubble under the island guide container (or `container`), nullptr when the template
    // is missing.
    static GuideDialog* ShowGuideDialog(const std::string& guideText, engine::Transform* container = nullptr);
    void HideDialog();
    void Onclick(std::function<void()> callBack);
    void AutoDestroy(float seconds);
    // Moves the bubble up or down (canvas units from the container's centre).
    void SetHeight(float y);
    std::string text() const;

protected:
    void Awake() override;
};
