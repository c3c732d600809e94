// Software-rendered frame time of the demo scene at the reference resolution, and the cost of
// the UI hit test with 2,000 controls.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/Presentation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

// Times whole world frames of a loaded scene, and separately the search for the control under a
// point. The first benchmark opens its view before loading the scene, then repeats steps of 1/60
// s. The second installs rendering and UI without a Presentation, builds a tree of controls, steps
// the world once, and from then on times only Raycast calls.
static void BM_DemoSceneFrame(benchmark::State& state) {
    Resources::Get().SetRoot(std::filesystem::path(QF_SOURCE_DIR) / "assets");
    World world;
    world.SetRealClock(std::make_shared<ManualRealClock>(true));
    WindowSettings ws;
    ws.width = static_cast<int>(state.range(0));
    ws.height = static_cast<int>(state.range(1));
    Presentation view(world, true, ws);
    view.Open();
    if (!world.LoadSceneImmediate("Demo")) {
        state.SkipWithError("no demo scene");
        return;
    }
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);  // glyph cache warm
    for (auto _ : state) world.Step(1.0 / 60);
    state.SetLabel(std::to_string(ws.width) + "x" + std::to_string(ws.height));
}
// The second size has a quarter of the pixels of the first, so comparing the two shows how much of
// the frame time depends on pixel count.
BENCHMARK(BM_DemoSceneFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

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
    // A full panel adds 19 controls: itself, nine buttons and nine labels. A count of 2,000 gives
    // 105 full panels and a last one with two labelled buttons; the canvas is not counted.
    for (int p = 0; made < n; ++p) {
        GameObject& panel = GameObject::Create("Panel" + std::to_string(p), &root.transform());
        RectTransform& pr = RectOf(panel);
        pr.anchorMin = pr.anchorMax = {0, 1};
        pr.pivot = {0, 1};
        pr.sizeDelta = {1080, 96};
        // Twenty rows of 96 fill the height of 1920, then p % 20 wraps to the top, so 106 panels
        // lie five or six deep.
        pr.anchoredPosition = {0, -96.0f * (p % 20)};
        panel.AddComponent<Image>();
        ++made;
        for (int b = 0; b < 9 && made < n; ++b) {
            GameObject& btn = GameObject::Create("btn_" + std::to_string(made), &panel.transform());
            RectTransform& br = RectOf(btn);
            br.anchorMin = br.anchorMax = {0, 0.5f};
            br.sizeDelta = {110, 80};
            br.anchoredPosition = {60.0f + 118 * b, 0};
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
        // Unsigned arithmetic wraps on overflow, and the fixed seed gives the same points in each
        // run. The first seed is 1015568748, which gives x 468 and y 523.
        seed = seed * 1664525u + 1013904223u;
        const Vec2 p{static_cast<float>(seed % 1080), static_cast<float>((seed >> 11) % 1920)};
        hits += ui.Raycast(world, p) != nullptr;
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel(std::to_string(n) + " controls");
}
BENCHMARK(BM_UIHitTest)->Arg(2000)->Unit(benchmark::kMicrosecond);
