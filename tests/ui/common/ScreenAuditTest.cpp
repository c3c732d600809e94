// The audit reads a screen as a player does: a label is cut when its glyphs leave the screen or a
// picture of another part of its screen lies over them, not merely when its box hangs over.
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "ui/common/ScreenAudit.h"

namespace {

using namespace engine;

struct Audit : uitest::UIFixture {
    Text& Label(const std::string& name, Transform& parent, Vec2 pos, Vec2 size, TextAnchor align, const char* text = "完美奖励") {
        GameObject& go = Box(name, parent, pos, size, false);
        Text& t = go.AddComponent<Text>();
        t.setText(text);
        t.fontSize = 28;
        t.alignment = align;
        return t;
    }
    std::string Problems() {
        tw.Step();
        std::string all;
        for (const std::string& p : ScreenAudit::Check(tw.world)) all += p + "\n";
        return all;
    }
};

TEST_F(Audit, ALabelIsCutWhereItsGlyphsLeaveTheScreenNotWhereItsBoxDoes) {
    // Both boxes reach 60 units past the right edge: centred text stays on, right-set text does not.
    Label("txt_Centred", canvas.transform(), {440, 200}, {320, 44}, TextAnchor::MiddleCenter);
    Label("txt_RightSet", canvas.transform(), {440, 0}, {320, 44}, TextAnchor::MiddleRight);
    const std::string p = Problems();
    EXPECT_EQ(p.find("txt_Centred"), std::string::npos) << p;
    EXPECT_NE(p.find("cut by the screen's edge: Canvas/txt_RightSet"), std::string::npos) << p;
}

TEST_F(Audit, ALabelUnderAPictureOfAnotherPartOfItsScreenIsCovered) {
    GameObject& top = Box("StageTop", {0, 600}, {1080, 300});
    Label("txt_ChestLabel", top.transform(), {0, -50}, {200, 44}, TextAnchor::MiddleCenter);
    // A count on its own icon, drawn after it, is the widget's own look.
    GameObject& face = Box("face", {-300, 0}, {200, 200});
    Label("txt_Count", face.transform(), {0, 0}, {100, 44}, TextAnchor::MiddleCenter, "3");
    Box("img_Icon", face.transform(), {0, 0}, {120, 120});
    // A list its layout has grown into the heading drawn before it.
    GameObject& panel = Box("Panel", {300, -300}, {400, 700});
    Label("txt_Heading", panel.transform(), {0, 100}, {300, 60}, TextAnchor::MiddleCenter, "待招募");
    GameObject& list = Box("con_List", panel.transform(), {0, 0}, {400, 300}, false);
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = {400, 300};
    Box("Slot", list.transform(), {0, 0}, {400, 300});
    // Then a bar over the chest's label.
    Box("PowerBar", {0, 550}, {960, 110});
    const std::string p = Problems();
    EXPECT_NE(p.find("covered: Canvas/StageTop/txt_ChestLabel \"完美奖励\" by Canvas/PowerBar"), std::string::npos) << p;
    EXPECT_NE(p.find("covered: Canvas/Panel/txt_Heading"), std::string::npos) << p;
    EXPECT_EQ(p.find("txt_Count"), std::string::npos) << p;
}

TEST_F(Audit, WhatABackdropOrAnotherCanvasLaysOverALabelIsNotCounted) {
    Label("txt_UnderPage", canvas.transform(), {0, 0}, {300, 44}, TextAnchor::MiddleCenter);
    Box("PageBackdrop", {0, 0}, {1080, 1920});
    Label("txt_OnPage", canvas.transform(), {0, 300}, {300, 44}, TextAnchor::MiddleCenter);
    // A guide's hand, a tip or a flying reward passes over labels on a canvas of its own.
    Canvas& over = MakeCanvas("Guides", 30);
    Box("hand", over.transform(), {0, 300}, {200, 200});
    EXPECT_EQ(Problems(), "");
}

}  // namespace
