// Rewards fly to their counter and numbers count up instead of jumping, on real time.
#include "tests/engine/ui/UIFixture.h"
#include "engine/ui/Text.h"
#include "ui/common/CountUp.h"
#include "ui/common/FlyImage.h"

namespace uitest {
namespace {

struct FlyImageTest : UIFixture {
    GameObject& reward = Box("Reward", Vec2{0, -400}, Vec2{120, 120});
    GameObject& counter = Box("Coin", Vec2{-400, 880}, Vec2{80, 80});
    Text& label = counter.AddComponent<Text>();
    std::shared_ptr<Texture> coin = std::make_shared<Texture>(Surface(8, 8));

    FlyImageTest() {
        reward.GetComponent<Image>()->sprite = coin;
        label.setText("100");
    }
    std::vector<GameObject*> Pieces() const {
        std::vector<GameObject*> out;
        if (GameObject* h = GameObject::Find("FlyImage"))
            for (const auto& c : h->transform().children()) out.push_back(c.get());
        return out;
    }
};

TEST_F(FlyImageTest, PiecesBurstThenLandOnTheCounterWhichCountsUpAsTheyArrive) {
    int landed = 0, done = 0;
    FlyImage::Options o;
    o.count = 4;
    o.counter = &label;
    o.counterFrom = 100;
    o.counterTo = 160;
    o.onLand = [&] { ++landed; };
    o.onDone = [&] { ++done; };
    ASSERT_NE(FlyImage::Fly(&reward, &counter, o), nullptr);
    tw.world.time().timeScale = 0;  // a paused game still pays out
    tw.StepSeconds(0.1);
    std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    // The picture is the reward's own; the pieces take no pointers and start at the reward.
    EXPECT_EQ(pieces[0]->GetComponent<Image>()->sprite, coin);
    EXPECT_FALSE(pieces[0]->GetComponent<Image>()->raycastTarget);
    const Vec2 start = reward.GetComponent<RectTransform>()->ScreenCenter();
    const Vec2 first = pieces[0]->GetComponent<RectTransform>()->ScreenCenter();
    EXPECT_LT(std::abs(first.y - start.y), 80.0f);
    EXPECT_EQ(label.text(), "100");

    tw.StepSeconds(FlyImage::kSeconds);  // the first ones have landed, the last still flies
    EXPECT_GE(landed, 1);
    EXPECT_LT(landed, 4);
    EXPECT_GT(counter.transform().localScale().x, 1.0f);  // the counter bounces
    tw.StepSeconds(1.0);
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label.text(), "160");
    EXPECT_FLOAT_EQ(counter.transform().localScale().x, 1.0f);
    EXPECT_EQ(GameObject::Find("FlyImage"), nullptr);
}

TEST_F(FlyImageTest, NothingToFlyToStillPaysOutAtOnce) {
    int done = 0;
    FlyImage::Options o;
    o.counter = &label;
    o.counterTo = 7;
    o.onDone = [&] { ++done; };
    EXPECT_EQ(FlyImage::Fly(&reward, nullptr, o), nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label.text(), "7");
    GameObject& bare = Box("Bare", canvas.transform(), Vec2{0, 0}, Vec2{10, 10}, false);  // no picture to copy
    EXPECT_EQ(FlyImage::Fly(&bare, &counter, o), nullptr);
    EXPECT_EQ(done, 2);
}

TEST_F(FlyImageTest, ACountContinuesFromWhatIsShownAndCanBeFinished) {
    auto gold = [](int64_t v) { return std::to_string(v) + "金币"; };
    CountUp::Run(label, 0, 1000, 1.0f, gold);
    tw.StepSeconds(0.5);
    const int64_t mid = label.gameObject().GetComponent<CountUp>()->shown;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1000);
    EXPECT_EQ(label.text(), std::to_string(mid) + "金币");
    // A second gain before the first finished: no jump back to the new start.
    CountUp::Run(label, 1000, 1500, 1.0f, gold);
    tw.Step();
    EXPECT_GE(label.gameObject().GetComponent<CountUp>()->shown, mid);
    CountUp::Finish(label);
    EXPECT_EQ(label.text(), "1500金币");
    tw.StepSeconds(1.0);
    EXPECT_EQ(label.text(), "1500金币");
    CountUp::Run(label, 3, 3);  // nothing to count
    EXPECT_EQ(label.text(), "3");
}

}  // namespace
}  // namespace uitest
