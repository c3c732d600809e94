// Heroes and exclusives composed from parts, shown one window at a time in queue order.
#include <gtest/gtest.h>

#include "config/hero/HeroDataTools.h"
#include "config/items/GameItemTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "puzzle/AutoComposeWindow.h"
#include "puzzle/VorlakAutoCompose.h"
#include "tests/puzzle/PuzzleFixture.h"

namespace puzzletest {
namespace {

struct AutoCompose : ProfileFixture {
    qftest::TestWorld tw;
    VorlakAutoCompose* compose = nullptr;
    std::vector<int> acquired;
    int finished = 0;
    struct Sink : engine::Trackable {
        // A nested struct has no link to the object around it, so the handlers reach the fixture's
        // counters through this pointer. It must be set before the listeners are added.
        AutoCompose* t = nullptr;
        void OnAcquire(int id) { t->acquired.push_back(id); }
        void OnDone() { ++t->finished; }
    } sink;

    AutoCompose() {
        sink.t = this;
        auto& bus = net::quillfen::EventCenter::Instance();
        bus.AddListener(net::quillfen::EventKey::AcquireHero, &sink, &Sink::OnAcquire);
        bus.AddListener(net::quillfen::EventKey::AutoCompose, &sink, &Sink::OnDone);
        compose = &engine::GameObject::Create("AutoCompose").AddComponent<VorlakAutoCompose>();
        tw.Step();
    }
    ~AutoCompose() override {
        auto& bus = net::quillfen::EventCenter::Instance();
        bus.RemoveListener(net::quillfen::EventKey::AcquireHero, &sink, &Sink::OnAcquire);
        bus.RemoveListener(net::quillfen::EventKey::AutoCompose, &sink, &Sink::OnDone);
    }
    const PlayerHeroTransData& Hero(size_t k) const {
        static std::vector<PlayerHeroTransData> all;
        all = PlayerHeroDataCtl::Instance().GetAllHeroData();
        return all.at(k);
    }
    // The window on screen, if any, and what it names.
    AutoComposeWindow* OpenWindow() {
        for (const char* n : {"AutoComposeHeroWindow(Clone)", "AutoComposeExclusiveWindow(Clone)"})
            if (auto* go = tw.world.Find(n); go && !go->isDestroyed()) return go->GetComponent<AutoComposeWindow>();
        return nullptr;
    }
    std::string OpenKind() {
        AutoComposeWindow* w = OpenWindow();
        return w ? w->gameObject().name() : "";
    }
    // The picture the open window shows, and the one the catalog gives that item's icon.
    std::string OpenPicture() {
        AutoComposeWindow* w = OpenWindow();
        auto* img = w ? w->GetSavedComponent<engine::Image>("img_rewordIcon") : nullptr;
        return img && img->sprite ? img->sprite->path() : "";
    }
    static std::string IconPath(int gameItemID) {
        const GameItem* item = GameItemTools::Instance().GetGameItemByID(gameItemID);
        return item ? item->prefabPath : "";
    }
    void Confirm() {
        AutoComposeWindow* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        w->Close();
        tw.StepSeconds(0.3);  // the window fades out
    }
};

TEST_F(AutoCompose, EnoughFragmentsComposeTheHeroAndUseThemUp) {
    const auto hero = Hero(0);
    ASSERT_FALSE(hero.isHaveHero);
    KnapsackCtl::Instance().ChangeItemNum(hero.itemId, hero.Unlock - 2);
    EXPECT_FALSE(compose->CheckAutoCompose());
    KnapsackCtl::Instance().ChangeItemNum(hero.itemId, 2);
    EXPECT_TRUE(compose->CheckAutoCompose());
    tw.Step();
    EXPECT_TRUE(PlayerHeroDataCtl::Instance().IsHaveHero(hero.id));
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(hero.itemId), 0);
    EXPECT_EQ(OpenKind(), "AutoComposeHeroWindow(Clone)");
    // Asked again while the window is up (a second caller): the window stays the only one and
    // the end waits for the player.
    AutoComposeWindow* first = OpenWindow();
    compose->ShowAutoCompose();
    tw.Step();
    EXPECT_EQ(OpenWindow(), first);
    EXPECT_EQ(finished, 0);
    Confirm();
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(acquired, (std::vector<int>{hero.id, hero.id}));  // once composed, once shown
}

TEST_F(AutoCompose, HeroesComeFirstThenExclusivesAndALaterCheckJoinsTheRunningQueue) {
    const auto h0 = Hero(0), h1 = Hero(1), h2 = Hero(2);
    const auto* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(h2.exclusive);
    ASSERT_NE(ex, nullptr);
    KnapsackCtl::Instance().ChangeItemNum(ex->itemId, ex->unclock);
    KnapsackCtl::Instance().ChangeItemNum(h0.itemId, h0.Unlock);
    KnapsackCtl::Instance().ChangeItemNum(h1.itemId, h1.Unlock);
    ASSERT_TRUE(compose->CheckAutoCompose());
    tw.Step();
    EXPECT_EQ(OpenKind(), "AutoComposeHeroWindow(Clone)");
    // A reward collected while the first window is up: its hero waits its turn.
    KnapsackCtl::Instance().ChangeItemNum(h2.itemId, h2.Unlock);
    EXPECT_TRUE(compose->CheckAutoCompose());
    std::vector<std::string> shown{OpenKind()}, pictures{OpenPicture()};
    for (int k = 0; k < 3; ++k) {
        Confirm();
        shown.push_back(OpenKind());
        pictures.push_back(OpenPicture());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"AutoComposeHeroWindow(Clone)", "AutoComposeHeroWindow(Clone)",
                                               "AutoComposeExclusiveWindow(Clone)", "AutoComposeHeroWindow(Clone)"}));
    // Each window shows its own cat's face or the item's own picture, not the template's stand-in.
    auto heroIcon = [](int id) { return IconPath(HeroDataTools::Instance().GetHeroDataItem(id)->icon); };
    EXPECT_NE(heroIcon(h1.id), heroIcon(h0.id));
    EXPECT_EQ(pictures.at(0), heroIcon(h0.id));
    EXPECT_EQ(pictures.at(1), heroIcon(h1.id));
    EXPECT_EQ(pictures.at(2), IconPath(ex->icon));
    EXPECT_EQ(pictures.at(3), heroIcon(h2.id));
    Confirm();
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(PlayerHeroDataCtl::Instance().HaveExclusiveByeExclusiveID(ex->id));
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(ex->itemId), ex->unclock);  // exclusive parts stay
}

TEST_F(AutoCompose, NothingToComposeShowsNothingAndSaysNothing) {
    EXPECT_FALSE(compose->CheckAutoCompose());
    tw.Step();
    EXPECT_EQ(OpenWindow(), nullptr);
    // An empty check doesn't raise the end event, so code waiting for it must look at the return
    // value of CheckAutoCompose.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(acquired.empty());
}

}  // namespace
}  // namespace puzzletest
