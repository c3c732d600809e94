#pragma once
// Offer of puzzle tools (block-refresh tools or tool blocks) for watching an advertisement.
#include <cstdint>

#include "framework/ui/UIBase.h"

enum class AdWindowType : int32_t { ToolBlock = 0, FreshTool = 1 };

class VorlakAdWindowUI : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakAdWindowUI> Instance;
    static constexpr const char* kFreshIcon = "Vorlak/texture/UI/freshIcon";
    static constexpr const char* kToolBlockIcon = "Vorlak/texture/UI/GreatBlock";

    int getNum = 0;
    AdWindowType currentType = AdWindowType::FreshTool;

    void ShowAdWindow(AdWindowType type);
    void Grant();

protected:
    void Awake() override;
    void OnDestroy() override;
};
