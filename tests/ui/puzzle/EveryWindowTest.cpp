// Every window the game can open, in either mode, audited as a player meets it. The game is played
// through the picture scripts and then into the windows they leave out (losses, compositions);
// each time a window comes to the top of the shell the script waits until it has finished coming
// in, and the screen is audited: nothing covers a control of that window, every label fits.
// The windows are known from the templates themselves (every object marked for the shell), so a
// new window that no script opens fails here until one does.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/events/ReportType.h"
#include "puzzle/VorlakAutoCompose.h"
#include "tests/ui/puzzle/PuzzleGame.h"
#include "ui/common/ScreenAudit.h"
#include "ui/common/ShellWindow.h"
#include "ui/common/UIShell.h"
#include "ui/island/MainUI.h"
#include "ui/island/WindowBase.h"
#include "ui/puzzle/VorlakUICtl.h"

namespace qftest {
namespace {

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

// "Vorlak/prefab/UI/BoxOpen:BoxOpen": the template (its resource path) and the marked node's name.
std::string Normalized(std::string file) {
    if (auto at = file.rfind("assets/"); at != std::string::npos) file = file.substr(at + 7);
    if (file.size() > 7 && file.compare(file.size() - 7, 7, ".prefab") == 0) file.resize(file.size() - 7);
    return file;
}

void CollectMarked(const nlohmann::json& node, const std::string& file, std::set<std::string>& out) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& c : *comps)
            if (c.is_object() && c.value("type", "") == "ShellWindow") out.insert(file + ":" + node.value("name", ""));
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& k : *kids) CollectMarked(k, file, out);
}

// Every window and tip the templates under assets/ define.
std::set<std::string> MarkedInTemplates() {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(AssetsDir())) {
        if (e.path().extension() != ".prefab") continue;
        std::ifstream in(e.path());
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        CollectMarked(doc, Normalized(std::filesystem::relative(e.path(), AssetsDir()).string()), out);
    }
    return out;
}

std::string KeyOf(const engine::GameObject& window) {
    const auto& src = window.source();
    if (!src || !src->node) return window.name();
    return Normalized(src->file) + ":" + src->node->value("name", window.name());
}

// What a window shows of its alternatives (a report's win or loss part): its direct "con_" parts
// that are shown while a sibling "con_" part is hidden.
std::string VariantOf(const engine::GameObject& window) {
    std::string shown;
    bool someHidden = false;
    for (const auto& c : window.transform().children()) {
        if (c->name().rfind("con_", 0) != 0) continue;
        if (c->activeSelf()) shown += "#" + c->name();
        else someHidden = true;
    }
    return someHidden ? shown : "";
}

class EveryWindow : public PuzzleGame {
protected:
    EveryWindow() : PuzzleGame(nullptr, 1) {}

    // A fresh start on a profile (nullptr: a new player) with a seed, as the scripts expect.
    void StartOver(const char* profile, uint32_t seed) {
        Shutdown();
        for (const auto& e : std::filesystem::directory_iterator(env.root())) std::filesystem::remove_all(e.path());
        if (profile) std::filesystem::copy(Scripts() / profile, env.root(), std::filesystem::copy_options::recursive);
        seed_ = seed;
        Boot();
    }

    // Plays a script, auditing each window once it is on top and fully in.
    std::string Play(engine::ScriptDriver& d, const std::string& name) {
        engine::World& world = tw->world;
        engine::Ref<engine::GameObject> top;
        double since = 0;
        bool audited = false;
        for (int frame = 0; frame < 60 * 600; ++frame) {
            UIShell* shell = UIShell::Instance.get();
            engine::GameObject* now = shell ? shell->TopWindow() : nullptr;
            if (now != top.get()) {
                top = engine::Ref<engine::GameObject>(now);
                since = world.time().unscaledTime;
                audited = false;
            }
            // A window that came to the top holds the script until it is fully in, however soon
            // the script would close it.
            const bool coming = now && !audited && world.time().unscaledTime - since < UIShell::kOpenSeconds + 0.05;
            if (now && !audited && !coming) {
                audited = true;
                const std::string key = KeyOf(*now);
                seen.insert(key);
                seen.insert(key + VariantOf(*now));
                for (const std::string& p : ScreenAudit::Check(world)) problems += name + ", " + key + ": " + p + "\n";
            }
            if (!coming) {
                const auto s = d.BeforeFrame();
                if (s == engine::ScriptDriver::Status::Finished) return "";
                if (s == engine::ScriptDriver::Status::Failed) return d.error();
            }
            world.Step(1.0 / 60.0);
            view->Present();
            for (const engine::Ref<ShellWindow>& w : ShellWindow::All())
                if (w && w->layer == ShellWindow::Layer::Tip && w->gameObject().activeInHierarchy() &&
                    seen.insert(KeyOf(w->gameObject())).second)
                    CheckTip(w->gameObject(), name);
        }
        return "script did not end";
    }
    // A tip takes no input and dims nothing: only its words are checked, once, as it first shows.
    void CheckTip(engine::GameObject& tip, const std::string& name) {
        auto* canvas = tip.GetComponentInParent<engine::Canvas>();
        const float scale = canvas ? canvas->scaleFactor() : 0.5f;
        for (engine::Text* t : tip.GetComponentsInChildren<engine::Text>())
            if (!t->text().empty() && t->FitAt(scale).cut)
                problems += name + ", " + KeyOf(tip) + ": does not fit: \"" + t->text() + "\"\n";
    }
    std::string PlayFile(const std::filesystem::path& file) {
        engine::ScriptDriver d(tw->world, file);
        return Play(d, file.filename().string());
    }
    std::string PlayText(const std::string& text, const std::string& name) {
        engine::ScriptDriver d(tw->world, text, name);
        return Play(d, name);
    }

    std::set<std::string> seen;
    std::string problems;
};

TEST_F(EveryWindow, OfEitherModeIsReachableAndReadable) {
    // The island pictures start from a new player's empty profile with seed 1; the puzzle ones
    // from the scripts' profile with seed 7.
    EXPECT_EQ(PlayFile(SourceDir() / "docs/island-screens.script"), "");
    // What they leave out: a lost island stage's report.
    WindowBase* island = WindowBase::Instance.get();
    ASSERT_NE(island, nullptr);
    island->OnNewStage();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);
    EXPECT_EQ(PlayText("wait " + std::to_string(island->reportDelay() + 1) + "\n", "island loss"), "");
    // Where a hero's fragments come from.
    StartOver(nullptr, 1);
    PlayerDataCtl::Instance().PassStage(1);
    if (MainUI* menu = MainUI::Instance.get()) menu->InitChangePageUI();
    EXPECT_EQ(PlayText("wait 1\nclick tog_ChangeToPage4\nwait 0.5\nclick btn_img_OpenHeroDetail8010\nwait 0.5\n"
                       "click btn_HeroInfoAddFragment\nwait 0.5\nclick btn_HeroGetWayClose\nwait 0.5\n",
                       "hero fragments"),
              "");

    for (const char* script : {"puzzle-stage.txt", "puzzle-shop.txt", "puzzle-heroes.txt", "puzzle-windows.txt"}) {
        StartOver("profile", 7);
        EXPECT_EQ(PlayFile(Scripts() / script), "") << script;
    }
    // A lost puzzle battle's report.
    StartOver("profile", 7);
    ASSERT_EQ(PlayText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_StartStage\nwait 4\n", "puzzle stage"), "");
    EventCenter::Instance().EventTrigger(EventKey::StageLose);
    EXPECT_EQ(PlayText("wait 1.5\n", "puzzle loss"), "");
    // A cat composed from its fragments, then an exclusive from its parts, one window after the other.
    StartOver("profile", 7);
    ASSERT_EQ(PlayText("wait 4\nclick btn_PuzzleMode\nframes 3\n", "puzzle menu"), "");
    auto& bag = KnapsackCtl::Instance();
    bool hero = false, exclusive = false;
    for (const PlayerHeroTransData& h : PlayerHeroDataCtl::Instance().GetAllHeroData()) {
        if (!hero && !h.isHaveHero && h.Unlock > 0) {
            bag.ChangeItemNum(h.itemId, h.Unlock);
            hero = true;
        }
        if (const auto* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(h.exclusive);
            !exclusive && h.isHaveHero && ex && ex->unclock > 0) {
            bag.ChangeItemNum(ex->itemId, ex->unclock);
            exclusive = true;
        }
    }
    ASSERT_TRUE(hero && exclusive);
    ASSERT_NE(VorlakAutoCompose::Instance.get(), nullptr);
    ASSERT_TRUE(VorlakAutoCompose::Instance->CheckAutoCompose());
    EXPECT_EQ(PlayText("wait 1\nclick btn_GetReword\nwait 1\nclick btn_GetReword\nwait 1\n", "composition"), "");
    // The puzzle mode's own tip.
    ASSERT_NE(VorlakUICtl::Instance.get(), nullptr);
    VorlakUICtl::Instance->ShowTips(IconTipsType::NoDiamond);
    EXPECT_EQ(PlayText("wait 0.5\n", "puzzle tip"), "");
    EXPECT_EQ(problems, "");

    std::string unseen;
    for (const std::string& key : MarkedInTemplates())
        if (!seen.count(key)) unseen += key + "\n";
    // Losses are windows of their own to a player, with buttons of their own.
    for (const char* loss : {"prefab/UI/StageUI/StageUIReporter:StageUIReporter#con_Lose",
                             "Vorlak/prefab/UI/Stage/FightReport:Window#con_Lose"})
        if (!seen.count(loss)) unseen += std::string(loss) + "\n";
    EXPECT_EQ(unseen, "") << "opened:\n" << [&] {
        std::string all;
        for (const auto& k : seen) all += k + "\n";
        return all;
    }();
}

}  // namespace
}  // namespace qftest
