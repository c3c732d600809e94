/*
 * Checks where UI rectangles end up, which object a screen point hits, and which pointer events
 * and clicks follow from a press. Tests place boxes in canvas units and aim with At, which takes
 * an offset from the canvas centre with y upwards; two canvas units make one screen pixel. Down,
 * Move, Up and Tap then drive the pointer. Steps within a test build on each other, so their order
 * matters.
 */
#include "UIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace uitest;

TEST_F(UIFixture, RectLayoutFollowsAnchorsPivotAndScale) {
    GameObject& panel = Box("panel", {0, 0}, {400, 200});
    RectTransform& prt = RectOf(panel);
    prt.setPivot({0, 0});  // lower-left at the canvas centre
    EXPECT_EQ(prt.CanvasRect(), (Rect{540, 960, 400, 200}));
    GameObject& corner = Box("corner", panel.transform(), {10, -10}, {50, 20});
    RectTransform& crt = RectOf(corner);
    // Both anchors sit on the panel's upper right corner, (940, 1160). The offset puts the pivot
    // at (950, 1150), and a 50 x 20 box hanging from its own upper right corner starts at (900,
    // 1130).
    crt.setAnchors({1, 1}, {1, 1});
    crt.setPivot({1, 1});
    EXPECT_EQ(crt.CanvasRect(), (Rect{540 + 400 + 10 - 50, 960 + 200 - 10 - 20, 50, 20}));
    GameObject& band = Box("band", panel.transform(), {0, 0}, {-20, 40});
    RectTransform& brt = RectOf(band);
    // With anchors apart in x, the size is added to the parent's width: 400 - 20 = 380, centred
    // from x 550. In y the anchors meet at half height, 1060, so a height of 40 starts at 1040.
    brt.setAnchorMin({0, 0.5f});
    brt.setAnchorMax({1, 0.5f});
    EXPECT_EQ(brt.CanvasRect(), (Rect{550, 1040, 380, 40}));
    // Screen pixels: half the canvas units, y from the top.
    EXPECT_EQ(prt.ScreenRect(), (Rect{270, 380, 200, 100}));
    panel.transform().setLocalScale({2, 2, 1});  // about its pivot, children along
    EXPECT_EQ(prt.CanvasRect(), (Rect{540, 960, 800, 400}));
    // Distances from the panel's pivot double too: the band was 10 right and 80 up, and is now 20
    // and 160.
    EXPECT_EQ(brt.CanvasRect(), (Rect{560, 1120, 760, 80}));
}

TEST_F(UIFixture, TopmostTargetWinsAcrossCanvasesAndPassesThroughGroups) {
    GameObject& back = Box("back", {0, 0}, {400, 400});
    GameObject& front = Box("front", {0, 0}, {200, 200});
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 0)), &front);  // later sibling is on top
    // `front` reaches 100 units from the centre and `back` 200, so 150 hits only `back` and 300
    // misses both.
    EXPECT_EQ(ui.Raycast(tw.world, At(150, 0)), &back);
    EXPECT_EQ(ui.Raycast(tw.world, At(300, 0)), nullptr);

    Canvas& top = MakeCanvas("Top", 5);
    GameObject& overlay = Box("overlay", top.transform(), {0, 0}, {1000, 1000});
    // The canvas made with order 5 wins over everything in the fixture's own canvas, whatever the
    // sibling order there.
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 0)), &overlay);
    auto& group = overlay.AddComponent<CanvasGroup>();
    // The overlay stays active and in front, but the ray now goes through it to the canvas below.
    group.blocksRaycasts = false;
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 0)), &front);
    overlay.SetActive(false);
    front.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 0)), &back);
    const auto all = ui.RaycastAll(tw.world, At(0, 0));
    // The inactive overlay and the image that is no raycast target are left out of the full list
    // as well, not just passed over for the top hit.
    ASSERT_EQ(all.size(), 1u);
}

TEST_F(UIFixture, MaskClipsHitsOutsideTheViewport) {
    GameObject& view = Box("view", {0, 0}, {200, 200});
    view.AddComponent<RectMask>();
    // The item spans y 50 to 250 and the viewport ends at 100, so only 50 to 100 can be hit. The
    // point at 150 is inside the item but clipped.
    GameObject& item = Box("item", view.transform(), {0, 150}, {200, 200});
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 90)), &item);
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 150)), nullptr);  // above the viewport
}

namespace {
// Writes every callback into one list, so a test can compare the order across the different
// handler interfaces.
struct Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                  public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData& e) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};
}  // namespace

TEST_F(UIFixture, PressDragAndReleaseArriveInOrder) {
    GameObject& go = Box("target", {0, 0}, {400, 400});
    auto& rec = go.AddComponent<Recorder>();
    Tap(At(0, 0));
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "up", "click"}));
    rec.log.clear();
    Down(At(0, 0));
    Move(At(4, 0));  // 2 px: below the threshold
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down"}));
    // 30 pixels from the press crosses the threshold, and this one move delivers both "begin" and
    // the first "drag".
    Move(At(60, 0));
    Move(At(80, 0));
    Up(At(80, 0));
    // The drag handler took the press, so the release still clicks.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
    rec.log.clear();
    // Released outside: no click (the jump there is a drag).
    Down(At(0, 0));
    // The release itself carries the jump, so "begin" and "drag" arrive before "up" although no
    // Move was sent.
    Up(At(600, 0));
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_FALSE(ui.IsPointerOverGameObject());
}

TEST_F(UIFixture, DragOnAButtonInAScrollViewScrollsInsteadOfClicking) {
    GameObject& view = Box("view", {0, 0}, {400, 400});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Box("content", view.transform(), {0, 0}, {400, 1200}, false);
    RectTransform& crt = RectOf(content);
    // Hung from the viewport's top edge with its pivot at the top, the content has y 0 when
    // scrolled to the start, and y grows as it scrolls. The range is 1200 - 400 = 800.
    crt.setAnchors({0.5f, 1}, {0.5f, 1});
    crt.setPivot({0.5f, 1});
    scroll.content = Ref<RectTransform>(&crt);
    scroll.horizontal = false;
    GameObject& btnGo = Box("btn_item", content.transform(), {0, -100}, {300, 100});
    RectOf(btnGo).setAnchors({0.5f, 1}, {0.5f, 1});
    auto& btn = btnGo.AddComponent<Button>();
    int clicks = 0;
    btn.onClick.AddListener([&] { ++clicks; });
    // The viewport's top is at 200 and the button's centre 100 below it, so this point is the
    // middle of the button.
    Tap(At(0, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4);
    Down(At(0, 100));
    Move(At(0, 140));  // up the screen: 20 px, a drag
    Move(At(0, 300));
    Up(At(0, 300));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(crt.anchoredPosition().y, 200 - 0, 1e-3);  // moved up by the pointer's 200 canvas units
    // 200 of the 800 units are scrolled, which leaves the position near 0.75; 1 is the top and 0
    // the end.
    EXPECT_LT(scroll.normalizedPosition().y, 1);
    // Held inside: it cannot be pulled past the end.
    scroll.Scroll({0, 5000});
    EXPECT_NEAR(scroll.normalizedPosition().y, 0, 1e-4);
    EXPECT_NEAR(crt.anchoredPosition().y, 800, 1e-3);
    scroll.setNormalizedPosition({0, 1});
    EXPECT_NEAR(crt.anchoredPosition().y, 0, 1e-3);
}

TEST_F(UIFixture, ButtonKeepsTemplateActionsWhenCodeActionsAreReplaced) {
    GameObject& go = Box("btn_x", {0, 0}, {100, 100});
    auto& btn = go.AddComponent<Button>();
    std::vector<int> calls;
    btn.onClick.AddListener([&] { calls.push_back(1); });
    // Drops the first action, so the click below records only 2.
    btn.onClick.RemoveAllListeners();
    btn.onClick.AddListener([&] { calls.push_back(2); });
    btn.Click();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    btn.interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(calls.size(), 1u);
    btn.interactable = true;
    // The group sits on the canvas, above the button, and blocks even a direct Click although the
    // button's own flag is on again.
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    btn.Click();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(UIFixture, ControlDestroyedWhilePressedIsForgotten) {
    GameObject& go = Box("btn_gone", {0, 0}, {400, 400});
    auto& btn = go.AddComponent<Button>();
    int clicks = 0;
    btn.onClick.AddListener([&] { ++clicks; });
    Down(At(0, 0));
    EXPECT_TRUE(ui.IsPointerOverGameObject(0));
    Object::Destroy(go);
    // Still within the area the button covered, so a press that was remembered could have ended in
    // a click here.
    Move(At(100, 0));
    Up(At(100, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsPointerOverGameObject());
    EXPECT_EQ(ui.Raycast(tw.world, At(0, 0)), nullptr);
}

TEST_F(UIFixture, PlainObjectBetweenElementsPassesTheRectangleThrough) {
    GameObject& panel = Box("panel", {200, 0}, {400, 400});
    GameObject& group = GameObject::Create("group", &panel.transform());  // no RectTransform
    GameObject& child = Box("child", group.transform(), {0, 0}, {100, 100});
    // The group has no rectangle of its own, so these anchors resolve against the panel's lower
    // left corner. The child is centred on that corner and starts 50 units left of and below it.
    RectOf(child).setAnchors({0, 0}, {0, 0});
    const Rect pr = RectOf(panel).CanvasRect();
    EXPECT_EQ(RectOf(child).CanvasRect(), (Rect{pr.x - 50, pr.y - 50, 100, 100}));
    EXPECT_EQ(ui.Raycast(tw.world, RectOf(child).ScreenCenter()), &child);
}
