/*
 * Keeps a list of every marked window that has awoken, hidden ones included, and stamps each
 * showing with a rising number. Awake notes the parent and joins the list, OnEnable restamps,
 * OnDestroy leaves it. UIShell walks the list and sorts by the stamps, so the parent has to be
 * noted before the shell first moves the window.
 */
#include "ui/common/ShellWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

QF_REGISTER_COMPONENT(ShellWindow);

namespace {
std::vector<engine::Ref<ShellWindow>>& Registry() {
    static std::vector<engine::Ref<ShellWindow>> all;
    return all;
}
uint64_t& Counter() {
    static uint64_t n = 0;
    return n;
}
}  // namespace

const std::vector<engine::Ref<ShellWindow>>& ShellWindow::All() {
    // Dead references are dropped first. The caller gets the live list, so a window that awakes or
    // dies during a walk changes it underfoot.
    auto& all = Registry();
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& r) { return !r; }), all.end());
    return all;
}

void ShellWindow::Deserialize(engine::FieldReader& r) {
    std::string kind = layer == Layer::Tip ? "tip" : "window";
    r("layer", kind);
    if (kind == "tip") layer = Layer::Tip;
    else if (kind == "window") layer = Layer::Window;
    else engine::Log::Error("ShellWindow: unknown layer \"" + kind + "\" (window or tip); window used");
}

void ShellWindow::Awake() {
    if (engine::Transform* p = transform().parent()) home = engine::Ref<engine::GameObject>(&p->gameObject());
    Registry().push_back(engine::Ref<ShellWindow>(this));
}

void ShellWindow::OnEnable() { Restack(); }

void ShellWindow::Restack() {
    openedAt = ++Counter();
    entered = false;
    // A window hidden after its fade still has this set; clearing it lets the window count as open
    // again.
    closing = false;
}

void ShellWindow::OnDestroy() {
    auto& all = Registry();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const auto& r) { return !r || r.get() == this; }), all.end());
}
