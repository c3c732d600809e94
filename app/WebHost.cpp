#include "app/WebHost.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>

#include "app/Application.h"
#include "engine/io/Files.h"
#include "engine/render/TextRenderer.h"

namespace {

// Lives from the first frame to the last; the browser's loop only ever holds a plain pointer.
std::unique_ptr<Application>& Running() {
    static std::unique_ptr<Application> app;
    return app;
}

void Ended(int code) {
    EM_ASM({ if (Module.qfExited) Module.qfExited($0); }, code);
}

void OneFrame(void*) {
    auto& app = Running();
    if (!app) return;
    const double start = emscripten_get_now();
    const bool more = app->Frame();
    // The browser test and the benchmark wait on the game's own clock, not the wall's; the
    // benchmark gathers what each frame cost when it asks for it (Module.qfFrameTimes = []).
    EM_ASM({
        Module.qfSteps = $0;
        if (Module.qfFrameTimes) Module.qfFrameTimes.push($1);
    }, static_cast<double>(app->stepsRun()), emscripten_get_now() - start);
    if (more) return;
    emscripten_cancel_main_loop();
    const int code = app->Finish();
    app.reset();
    Ended(code);
}

}  // namespace

void RunInBrowser(Options options) {
    // Every save that reached the in-memory file system goes on to the page's IndexedDB.
    engine::Files::SetDurableHook([] { EM_ASM({ if (Module.qfPersist) Module.qfPersist(); }); });
    // The page ships the font cut to the game's characters (web/subset_font.py).
    engine::TextRenderer::SetFontPath("/font/quillfen.ttf");
    auto& app = Running();
    app = std::make_unique<Application>(std::move(options));
    if (!app->Start()) {
        const int code = app->Finish();
        app.reset();
        Ended(code);
        return;
    }
    // 0 fps: the browser's animation frames; no simulated infinite loop, so main returns.
    emscripten_set_main_loop_arg(OneFrame, nullptr, 0, 0);
}

#else
void RunInBrowser(Options) {}
#endif
