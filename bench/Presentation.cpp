// Software-rendered frame time of the demo scene at two sizes, a still frame (in a window: the
// probe that finds nothing changed; headless: the step), a frame with one change of layout, a
// long list laid out, and the cost of the UI hit test with 2,000 controls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Floor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/FrameDraw.h"
#include "engine/script/Presentation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// The demo scene, warmed up, in a headless view of the given size.
struct DemoView {
    World world;
    std::unique_ptr<Presentation> view;
    bool ok = false;
    explicit DemoView(int width, int height) {
        Resources::Get().SetRoot(std::filesystem::path(QF_SOURCE_DIR) / "assets");
        world.SetRealClock(std::make_shared<ManualRealClock>(true));
        WindowSettings ws;
        ws.width = width;
        ws.height = height;
        view = std::make_unique<Presentation>(world, true, ws);
        ok = view->Open() && world.LoadSceneImmediate("Demo");
        for (int i = 0; ok && i < 5; ++i) {
            world.Step(1.0 / 60);
            DrawWholeFrame(world, false);  // glyph cache warm
        }
    }
};

}  // namespace

// A step and the whole frame drawn, as a window showing a moving scene does each shown frame.
// A benchmark that draws nothing measures nothing: it fails instead.
static void BM_DemoSceneFrame(benchmark::State& state) {
    DemoView d(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!d.ok) {
        state.SkipWithError("no demo scene");
        return;
    }
    RenderSystem& rs = *d.world.GetSystem<RenderSystem>();
    const uint64_t before = rs.framesRendered();
    for (auto _ : state) {
        d.world.Step(1.0 / 60);
        DrawWholeFrame(d.world, false);
    }
    if (rs.framesRendered() - before != static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("the frame was not drawn at every iteration");
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}
BENCHMARK(BM_DemoSceneFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// A frame in which nothing moves, as the window runs it: the step, then the probe that finds the
// frame unchanged and draws nothing. It must skip every frame, or it is not measuring a still one.
static void BM_StillFrameInAWindow(benchmark::State& state) {
    DemoView d(540, 960);
    if (!d.ok) {
        state.SkipWithError("no demo scene");
        return;
    }
    // The demo scene keeps moving; with the game clock stopped nothing in it does.
    d.world.time().timeScale = 0;
    ShownFrame shown;
    for (int i = 0; i < 4; ++i) {
        d.world.Step(1.0 / 60);
        shown.Update(d.world);
    }
    const uint64_t skipped = shown.skipped();
    for (auto _ : state) {
        d.world.Step(1.0 / 60);
        benchmark::DoNotOptimize(shown.Update(d.world));
    }
    if (shown.skipped() - skipped != static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("a still frame was drawn");
}
BENCHMARK(BM_StillFrameInAWindow)->Unit(benchmark::kMicrosecond);

// A headless step of the same still scene (input, layout, nothing drawn).
static void BM_StillFrameHeadless(benchmark::State& state) {
    DemoView d(540, 960);
    if (!d.ok) {
        state.SkipWithError("no demo scene");
        return;
    }
    for (auto _ : state) d.world.Step(1.0 / 60);
}
BENCHMARK(BM_StillFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same still scene with one change a frame: a row of the demo's scroll list changes height,
// so its column lays out again (and only it).
static void BM_FrameWithOneLayoutChange(benchmark::State& state) {
    DemoView d(540, 960);
    GameObject* content = d.ok ? d.world.Find("Content") : nullptr;
    if (!content || content->transform().childCount() == 0) {
        state.SkipWithError("no scroll list in the demo scene");
        return;
    }
    RectTransform& row = RectOf(content->transform().GetChild(0).gameObject());
    const Vec2 size = row.sizeDelta();
    const float height = RectOf(*content).rect().height;
    int64_t flip = 0;
    for (auto _ : state) {
        row.setSizeDelta({size.x, size.y + static_cast<float>(++flip % 2) * 20});
        d.world.Step(1.0 / 60);
    }
    if (RectOf(*content).rect().height == height && flip % 2 == 1) state.SkipWithError("the list did not follow its row");
}
BENCHMARK(BM_FrameWithOneLayoutChange)->Unit(benchmark::kMicrosecond);

// A long shop list (rows in a fitted column, each with an icon and a label) on its own canvas: a
// frame in which nothing changes (0) and one in which a row in the middle changes height (1).
static void BM_LongListFrame(benchmark::State& state) {
    World world;
    world.SetRealClock(std::make_shared<ManualRealClock>(true));
    RenderSystem& rs = RenderSystem::Install(world);
    rs.SetScreenSize(540, 960);
    rs.drawOnDemand = true;  // headless: the layout's cost, not the painter's
    UISystem::Install(world);
    GameObject& root = GameObject::Create("Canvas");
    RectOf(root);
    root.AddComponent<Canvas>();
    GameObject& list = GameObject::Create("List", &root.transform());
    RectOf(list).setSizeDelta({1000, 100});
    list.AddComponent<VerticalLayoutGroup>().spacing = 8;
    list.AddComponent<ContentSizeFitter>().verticalFit = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 300; ++i) {
        GameObject& row = GameObject::Create("Row" + std::to_string(i), &list.transform());
        rows.push_back(&RectOf(row));
        rows.back()->setSizeDelta({1000, 120});
        row.AddComponent<Image>();
        GameObject& icon = GameObject::Create("icon", &row.transform());
        RectOf(icon).setSizeDelta({100, 100});
        icon.AddComponent<Image>();
        GameObject& label = GameObject::Create("txt", &row.transform());
        RectOf(label).Stretch();
        label.AddComponent<Text>().setText("商品 " + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    const bool change = state.range(0) != 0;
    RectTransform& middle = *rows[rows.size() / 2];
    int64_t flip = 0;
    for (auto _ : state) {
        if (change) middle.setSizeDelta({1000, 120 + static_cast<float>(++flip % 2) * 30});
        world.Step(1.0 / 60);
    }
    state.SetLabel(change ? "one row changes" : "still");
}
BENCHMARK(BM_LongListFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_UIHitTest(benchmark::State& state) {
    World world;
    RenderSystem::Install(world).SetScreenSize(1080, 1920);
    UISystem& ui = UISystem::Install(world);
    GameObject& root = GameObject::Create("Canvas");
    RectOf(root);
    root.AddComponent<Canvas>();
    const int n = static_cast<int>(state.range(0));
    // Rows of panels, each holding buttons with an icon and a label, as a long shop list does.
    int made = 0;
    for (int p = 0; made < n; ++p) {
        GameObject& panel = GameObject::Create("Panel" + std::to_string(p), &root.transform());
        RectTransform& pr = RectOf(panel);
        pr.setAnchors({0, 1}, {0, 1});
        pr.setPivot({0, 1});
        pr.setSizeDelta({1080, 96});
        pr.setAnchoredPosition({0, -96.0f * (p % 20)});
        panel.AddComponent<Image>();
        ++made;
        for (int b = 0; b < 9 && made < n; ++b) {
            GameObject& btn = GameObject::Create("btn_" + std::to_string(made), &panel.transform());
            RectTransform& br = RectOf(btn);
            br.setAnchors({0, 0.5f}, {0, 0.5f});
            br.setSizeDelta({110, 80});
            br.setAnchoredPosition({60.0f + 118 * b, 0});
            btn.AddComponent<Image>();
            btn.AddComponent<Button>();
            ++made;
            if (made < n) {
                GameObject& label = GameObject::Create("txt", &btn.transform());
                RectOf(label).Stretch();
                label.AddComponent<Text>().setText("购买");
                ++made;
            }
        }
    }
    world.Step(1.0 / 60);
    uint32_t seed = 1;
    int64_t hits = 0;
    for (auto _ : state) {
        seed = seed * 1664525u + 1013904223u;
        const Vec2 p{static_cast<float>(seed % 1080), static_cast<float>((seed >> 11) % 1920)};
        hits += ui.Raycast(world, p) != nullptr;
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel(std::to_string(n) + " controls");
}
BENCHMARK(BM_UIHitTest)->Arg(2000)->Unit(benchmark::kMicrosecond);
