/*
 * Exercises the toggle, slider, dropdown, layout group and input field components on a test
 * canvas. Pointer input goes through the fixture's Tap, Down, Move and Up at points given in
 * canvas units from the centre with y upwards, so the expected hits follow from the position and
 * size handed to Box. Results are read from the component, from its listeners or from the
 * rectangles after layout. Typed text is pushed as platform events and arrives with the next step.
 */
#include "UIFixture.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace uitest;

TEST_F(UIFixture, ToggleGroupKeepsOneOn) {
    GameObject& g = Box("group", {0, 0}, {10, 10});
    auto& group = g.AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // Centres at -300, 0 and 300 with a width of 200 leave gaps, so a tap at x = 300 can only
        // hit the third toggle.
        GameObject& go = Box("tog_" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200});
        auto& tog = go.AddComponent<Toggle>();
        tog.setGroup(&group);
        tog.onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(&tog);
    }
    t[0]->setIsOn(true);
    Tap(At(300, 0));
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_FALSE(t[0]->isOn());
    // The old toggle reports off before the new one reports on, so a listener never hears of two
    // being on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
    heard.clear();
    Tap(At(300, 0));  // the one on stays on
    t[2]->setIsOn(true);  // no change, no news
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_TRUE(heard.empty());
    // Without this flag the group refuses to let its last toggle go off, as the tap above showed.
    group.allowSwitchOff = true;
    t[2]->setIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    // The silent setter still counts for the group: heard gains no "1+", yet ActiveToggles lists
    // this toggle.
    t[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"2-"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{t[1]}));
}

TEST_F(UIFixture, ToggleShowsItsCheckmarkOnlyWhenOn) {
    GameObject& go = Box("tog_a", {0, 0}, {100, 100});
    auto& tog = go.AddComponent<Toggle>();
    GameObject& mark = Box("check", go.transform(), {0, 0}, {50, 50});
    tog.graphic = Ref<Graphic>(mark.GetComponent<Image>());
    tog.setIsOn(true);
    EXPECT_TRUE(mark.GetComponent<Image>()->enabled());
    tog.setIsOn(false);
    EXPECT_FALSE(mark.GetComponent<Image>()->enabled());
}

TEST_F(UIFixture, SliderClampsRoundsAndFollowsThePointer) {
    GameObject& go = Box("sli_a", {0, 0}, {400, 40});
    auto& s = go.AddComponent<Slider>();
    GameObject& fill = Box("fill", go.transform(), {0, 0}, {0, 0});
    s.fillRect = Ref<RectTransform>(&RectOf(fill));
    s.setValue(1.7f);
    EXPECT_FLOAT_EQ(s.value(), 1);
    s.setValue(-0.2f);
    EXPECT_FLOAT_EQ(s.value(), 0);
    s.setValue(0.25f);
    // A quarter of the 400 wide slider is 100, although the fill was made with zero size.
    EXPECT_NEAR(RectOf(fill).CanvasRect().width, 100, 1e-3);
    // The slider spans -200 to 200, so x = 100 gives (100 + 200) / 400 = 0.75.
    Down(At(100, 0));  // three quarters along
    EXPECT_NEAR(s.value(), 0.75f, 0.01f);
    // This point is 100 units beyond the left end. The slider keeps following the held pointer
    // outside its own rectangle and stops at its minimum.
    Move(At(-300, 0));
    Up(At(-300, 0));
    EXPECT_FLOAT_EQ(s.value(), 0);
    s.maxValue = 10;
    // With whole numbers 3.6 goes to the nearest one, 4, and is not cut to 3.
    s.wholeNumbers = true;
    s.setValue(3.6f);
    EXPECT_FLOAT_EQ(s.value(), 4);
}

TEST_F(UIFixture, DropdownOpensChoosesAndCloses) {
    GameObject& go = Box("dd", {0, 300}, {400, 80});
    auto& dd = go.AddComponent<Dropdown>();
    GameObject& cap = Box("caption", go.transform(), {0, 0}, {400, 80}, false);
    auto& caption = cap.AddComponent<Text>();
    dd.captionText = Ref<Text>(&caption);
    dd.AddOptions({"简单", "普通", "困难"});
    tw.Step();
    EXPECT_EQ(caption.text(), "简单");
    // Starts at -1, which is no option index, so a listener that was never called cannot pass for
    // a choice.
    int heard = -1;
    dd.onValueChanged.AddListener([&](int v) { heard = v; });
    Tap(At(0, 300));
    ASSERT_TRUE(dd.isExpanded());
    // Items hang below: item 2 is the third row of 80 units under the dropdown's bottom edge.
    Tap(At(0, 300 - 40 - 80 * 2 - 40));
    EXPECT_FALSE(dd.isExpanded());
    // The dropdown's bottom edge is at 300 - 40 = 260 and the rows are 80 high, so the tap at y =
    // 60 hits the middle of index 2.
    EXPECT_EQ(dd.value(), 2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(caption.text(), "困难");
    // A click beside the open list closes it without a change.
    Tap(At(0, 300));
    // The open list reaches from 260 down to 20, so y = -800 is well clear of it.
    Tap(At(0, -800));
    EXPECT_FALSE(dd.isExpanded());
    EXPECT_EQ(dd.value(), 2);
    // With three options 9 is out of range, and the value has to remain a valid index.
    dd.setValue(9);
    EXPECT_EQ(dd.value(), 2);
    dd.ClearOptions();
    EXPECT_EQ(caption.text(), "");
}

TEST_F(UIFixture, VerticalAndGridLayoutsPlaceChildren) {
    GameObject& col = Box("col", canvas.transform(), {0, 0}, {400, 600}, false);
    auto& v = col.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the checks below show: the child is 400 - 10 - 10
    // = 380 wide and starts 20 under the top edge.
    v.padding = {10, 10, 20, 0};
    v.spacing = 5;
    v.childControlWidth = true;
    GameObject& a = Box("a", col.transform(), {}, {50, 100});
    GameObject& hidden = Box("h", col.transform(), {}, {50, 100});
    hidden.SetActive(false);
    GameObject& b = Box("b", col.transform(), {}, {50, 50});
    ui.UpdateLayout(tw.world);
    const Rect colR = RectOf(col).CanvasRect();
    const Rect ar = RectOf(a).CanvasRect(), br = RectOf(b).CanvasRect();
    EXPECT_NEAR(ar.x, colR.x + 10, 1e-3);
    EXPECT_NEAR(ar.width, 380, 1e-3);
    EXPECT_NEAR(ar.y + ar.height, colR.y + colR.height - 20, 1e-3);
    // Canvas y grows upwards, so the next child's top is its y plus height. Only the spacing of 5
    // lies between a and b: the inactive child takes up neither height nor spacing.
    EXPECT_NEAR(br.y + br.height, ar.y - 5, 1e-3);

    GameObject& row = Box("row", canvas.transform(), {0, 0}, {400, 100}, false);
    auto& hg = row.AddComponent<HorizontalLayoutGroup>();
    hg.spacing = 10;
    hg.childAlignment = TextAnchor::MiddleRight;
    GameObject& r1 = Box("r1", row.transform(), {}, {100, 40});
    GameObject& r2 = Box("r2", row.transform(), {}, {50, 60});
    ui.UpdateLayout(tw.world);
    const Rect rowR = RectOf(row).CanvasRect(), r1r = RectOf(r1).CanvasRect(), r2r = RectOf(r2).CanvasRect();
    // The run is 100 + 10 + 50 = 160 wide, so the 240 units left over all lie to its left.
    EXPECT_NEAR(r2r.x + r2r.width, rowR.x + rowR.width, 1e-3);  // the run sits at the right
    EXPECT_NEAR(r1r.x + r1r.width + 10, r2r.x, 1e-3);
    EXPECT_NEAR(r1r.y + r1r.height * 0.5f, rowR.y + rowR.height * 0.5f, 1e-3);  // centred vertically

    GameObject& grid = Box("grid", canvas.transform(), {0, 0}, {330, 100}, false);
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    auto& fit = grid.AddComponent<ContentSizeFitter>();
    fit.verticalFit = true;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Box("c" + std::to_string(i), grid.transform(), {}, {1, 1}));
    ui.UpdateLayout(tw.world);
    // Columns come from the width: three cells and two gaps need 320 of the 330, and a fourth
    // would need 430. Seven cells then fill three rows, and the fitter grows the height from 100
    // to 170.
    EXPECT_NEAR(RectOf(grid).rect().height, 3 * 50 + 2 * 10, 1e-3);  // 3 columns fit: 3 rows
    const Rect g0 = RectOf(grid).CanvasRect();
    const Rect c4 = RectOf(*cells[4]).CanvasRect();  // row 1, column 1
    // One cell plus one gap is 110 across and 60 down, counted from the grid's upper left corner.
    EXPECT_NEAR(c4.x, g0.x + 110, 1e-3);
    EXPECT_NEAR(c4.y + c4.height, g0.y + g0.height - 60, 1e-3);
}

TEST_F(UIFixture, InputFieldTakesTypingWhileFocused) {
    GameObject& go = Box("input", {0, 0}, {400, 80});
    auto& field = go.AddComponent<InputField>();
    GameObject& label = Box("label", go.transform(), {}, {400, 80}, false);
    field.textComponent = Ref<Text>(&label.AddComponent<Text>());
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 3;
    bool opened = false;
    // The hook hears true when a field gains focus and false when it loses it; both are checked
    // through this flag.
    ui.textInputHook = [&](bool on) { opened = on; };
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    PlatformEvent typed{PlatformEvent::Kind::TextInput};
    typed.text = "1a2";
    input.Push(typed);
    tw.Step();
    EXPECT_EQ(field.text(), "");  // not focused yet
    Tap(At(0, 0));
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(opened);
    typed.text = "-1a23四5";
    input.Push(typed);
    tw.Step();
    // The letter is dropped without using up the limit, while the minus sign counts towards it:
    // "-", "1" and "2" make three, and the rest no longer fits.
    EXPECT_EQ(field.text(), "-12");
    PlatformEvent bs{PlatformEvent::Kind::KeyDown};
    bs.key = Key::Backspace;
    input.Push(bs);
    tw.Step();
    EXPECT_EQ(field.text(), "-1");
    EXPECT_EQ(label.GetComponent<Text>()->text(), "-1");
    Tap(At(0, 600));  // elsewhere
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(opened);
    // Losing focus ends the edit and hands the listener the final text, after the backspace.
    EXPECT_EQ(ended, "-1");
}
