// The layout re-runs only where something changed, and a change anywhere in a laid-out list
// still reaches every sibling on the next frame.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// A column that sizes itself to its rows: a fitted label, three boxes (the last switched off),
// and, beside it, a panel of its own rows that no change here touches.
struct LayoutMarks : UIFixture {
    GameObject& list = Box("list", canvas.transform(), {-200, 0}, {400, 10}, false);
    VerticalLayoutGroup& column = list.AddComponent<VerticalLayoutGroup>();
    GameObject& label = Box("label", list.transform(), {}, {300, 10}, false);
    Text& text = label.AddComponent<Text>();
    GameObject& a = Box("a", list.transform(), {}, {300, 80});
    GameObject& b = Box("b", list.transform(), {}, {300, 60});
    GameObject& off = Box("off", list.transform(), {}, {300, 100});
    GameObject& other = Box("other", canvas.transform(), {300, 0}, {200, 10}, false);

    LayoutMarks() {
        column.spacing = 10;
        column.padding = {0, 0, 5, 5};
        list.AddComponent<ContentSizeFitter>().verticalFit = true;
        text.setText("短");
        text.wrap = true;
        text.bestFit = false;
        label.AddComponent<ContentSizeFitter>().verticalFit = true;
        off.SetActive(false);
        other.AddComponent<VerticalLayoutGroup>();
        other.AddComponent<ContentSizeFitter>().verticalFit = true;
        for (int i = 0; i < 20; ++i) Box("o" + std::to_string(i), other.transform(), {}, {200, 30});
        tw.Step(2);
    }

    static float Top(GameObject& go) { const Rect r = RectOf(go).CanvasRect(); return r.y + r.height; }
    static float Bottom(GameObject& go) { return RectOf(go).CanvasRect().y; }

    // Where a full layout would put them: rows stacked from the top under the padding, each
    // `spacing` below the one before, and the column exactly as tall as its rows.
    void ExpectStacked() {
        std::vector<GameObject*> rows;
        for (const auto& child : list.transform().children())
            if (child->activeSelf()) rows.push_back(child.get());
        ASSERT_FALSE(rows.empty());
        float y = Top(list) - 5, total = 10;
        for (GameObject* row : rows) {
            EXPECT_NEAR(Top(*row), y, 1e-3) << row->name();
            y = Bottom(*row) - 10;
            total += RectOf(*row).rect().height;
        }
        EXPECT_NEAR(RectOf(list).rect().height, total + 10 * (rows.size() - 1), 1e-3);
    }
};

TEST_F(LayoutMarks, AStillFrameLaysNothingOut) {
    ExpectStacked();
    const UISystem::LayoutStats before = ui.layoutStats();
    tw.Step(5);
    EXPECT_EQ(ui.layoutStats().nodes, before.nodes);
    EXPECT_EQ(ui.layoutStats().runs, before.runs);
    // Moving or scaling an element that no group places lays nothing out either.
    RectOf(list).setAnchoredPosition({-190, 20});
    list.transform().setLocalScale({1.1f, 1.1f, 1});
    tw.Step();
    EXPECT_EQ(ui.layoutStats().nodes, before.nodes);
}

struct Change {
    const char* name;
    std::function<void(LayoutMarks&)> apply;
    bool movesRows = true;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

struct LayoutChange : LayoutMarks, ::testing::WithParamInterface<Change> {};

TEST_P(LayoutChange, MovesItsSiblingsOnTheNextFrameAndVisitsOnlyTheList) {
    const float bBefore = Top(b), listBefore = RectOf(list).rect().height;
    const UISystem::LayoutStats before = ui.layoutStats();
    GetParam().apply(*this);
    tw.Step();
    ExpectStacked();
    if (GetParam().movesRows)
        EXPECT_TRUE(Top(b) != bBefore || RectOf(list).rect().height != listBefore) << "the change moved nothing";
    EXPECT_GT(ui.layoutStats().runs, before.runs);
    // A few passes over the list's six elements; the panel beside it (21) is never visited.
    EXPECT_LE(ui.layoutStats().nodes - before.nodes, 4u * 6u);
    const UISystem::LayoutStats settled = ui.layoutStats();
    tw.Step(2);
    EXPECT_EQ(ui.layoutStats().nodes, settled.nodes) << "the layout did not settle";
}

INSTANTIATE_TEST_SUITE_P(
    Deep, LayoutChange,
    ::testing::Values(
        Change{"LabelWrapsToMoreLines",
               [](LayoutMarks& t) { t.text.setText("这是一段很长的说明文字, 一行放不下, 要换到下一行再下一行去"); }},
        Change{"LabelFontSizeAPlainField", [](LayoutMarks& t) { t.text.fontSize = 80; }},
        Change{"RowGrows", [](LayoutMarks& t) { RectOf(t.a).setSizeDelta({300, 200}); }},
        Change{"RowSwitchedOff", [](LayoutMarks& t) { t.a.SetActive(false); }},
        Change{"RowSwitchedOn", [](LayoutMarks& t) { t.off.SetActive(true); }},
        Change{"RowAdded", [](LayoutMarks& t) { t.Box("new", t.list.transform(), {}, {300, 50}); }},
        Change{"RowDestroyed", [](LayoutMarks& t) { t.tw.world.Destroy(t.a); }},
        Change{"RowsReordered", [](LayoutMarks& t) { t.b.transform().SetAsFirstSibling(); }},
        Change{"RowPushedByHandIsPutBack", [](LayoutMarks& t) { RectOf(t.b).setAnchoredPosition({40, -999}); }, false},
        Change{"ChildOfARowNobodyReads", [](LayoutMarks& t) { t.Box("inner", t.b.transform(), {}, {9, 9}); }, false}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(LayoutMarks, GroupSettingsAndTheScreenSizeLayOutAgain) {
    // A group switched off leaves its rows where they are; switched on, it places them again.
    column.setEnabled(false);
    RectOf(a).setSizeDelta({300, 300});
    tw.Step();
    EXPECT_LT(Bottom(a), Top(b));  // overlapping: nobody placed b
    column.setEnabled(true);
    tw.Step();
    ExpectStacked();

    // A wider screen gives a wider canvas; a row stretched across a stretched panel follows.
    GameObject& panel = Box("panel", canvas.transform(), {}, {}, false);
    RectOf(panel).Stretch();
    auto& h = panel.AddComponent<HorizontalLayoutGroup>();
    h.childControlWidth = true;
    GameObject& cell = Box("cell", panel.transform(), {}, {10, 10});
    tw.Step();
    const float narrow = RectOf(cell).rect().width;
    EXPECT_NEAR(narrow, RectOf(canvas.gameObject()).rect().width, 1e-3);
    rs.SetScreenSize(960, 960);
    tw.Step();
    EXPECT_GT(RectOf(cell).rect().width, narrow * 1.5f);
    EXPECT_NEAR(RectOf(cell).rect().width, canvas.canvasSize().x, 1e-3);
}

}  // namespace
}  // namespace uitest
