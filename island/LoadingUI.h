#pragma once
// A loading panel with a progress slider and a percentage label; kept for screens that show one.
#include <string>

#include "engine/core/Routine.h"
#include "framework/ui/UIBase.h"

class LoadingUI : public net::quillfen::UIBase {
public:
    std::string sli_progress = "sli_progress";
    std::string txt_progress = "txt_progress";
    float minLoadingTime = 1;

    engine::Routine Wait();
};
