#pragma once
// The window that presents one composed hero or exclusive: its picture ("img_rewordIcon"), its
// name ("txt_RewordNum") and "btn_GetReword", which closes it and shows the next result.
#include <functional>
#include <string>

#include "framework/ui/UIBase.h"

class AutoComposeWindow : public net::quillfen::UIBase {
public:
    void Show(int id, bool isHero, std::function<void()> closed);
    void Close();

protected:
    void OnDestroy() override { HideFigure(); }

private:
    void HideFigure();
    std::function<void()> closed_;
    bool isHero_ = false;
    std::string shownPath_;  // the showcase figure this window put up
};
