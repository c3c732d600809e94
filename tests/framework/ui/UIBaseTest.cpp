/*
 * Checks a screen component that finds its controls by name and then drives them through helpers
 * that take that name. A test builds a screen of named objects, whose controls are saved when the
 * screen becomes active, one map per kind of control. The helpers look a control up in those maps,
 * so a name that was not saved leads to a log line or to silence, depending on the debug mode that
 * the fixture supplies. The tests cover which names are saved, what each helper changes, and how a
 * control leaves the maps.
 */
#include "framework/ui/UIBase.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/debug/DebugTools.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using net::quillfen::DebugTools;
using net::quillfen::UIBase;

namespace {
class UIBaseTest : public ::testing::Test {
protected:
    UIBaseTest() {
        RenderSystem::Install(tw.world);
        // The lambda reads the member at each call, so a test can switch debug mode halfway by
        // setting debug.
        DebugTools::SetDebugModeSource([this] { return debug; });
    }
    // The source captured this fixture, so it has to be replaced before the fixture is gone, or a
    // later query would read a dead object.
    ~UIBaseTest() override { DebugTools::SetDebugModeSource({}); }

    // Adds no control component. Name and component are chosen separately by the caller, which
    // lets a test pair a prefix with the wrong component or with none.
    GameObject& Control(const std::string& name, Transform& parent) {
        GameObject& go = GameObject::Create(name, &parent);
        RectOf(go);
        return go;
    }
    // A screen built inactive, filled, then activated: that is when it registers.
    UIBase& Screen(const std::function<void(Transform&)>& fill) {
        GameObject& root = GameObject::Create("Screen");
        root.SetActive(false);
        RectOf(root);
        root.AddComponent<Canvas>();
        fill(root.transform());
        UIBase& ui = root.AddComponent<UIBase>();
        // Activation has to come last: controls added after it, or left inactive by fill, are not
        // picked up and need AddSavedComponent.
        root.SetActive(true);
        return ui;
    }

    qftest::TestWorld tw;
    bool debug = false;
};
}  // namespace

TEST_F(UIBaseTest, RegistersByPrefixAnywhereInTheName) {
    UIBase* uiPtr = nullptr;
    GameObject* hidden = nullptr;
    UIBase& ui = Screen([&](Transform& root) {
        Control("btn_Start", root).AddComponent<Button>();
        // The name holds both "btn_" and "img_", so one object is saved twice under the same name,
        // as a Button and as an Image.
        GameObject& both = Control("btn_img_HeroInfo", root);
        both.AddComponent<Image>();
        both.AddComponent<Button>();
        Control("MainTxt_txt_Title", root).AddComponent<Text>();
        Control("tog_Music", root).AddComponent<Toggle>();
        Control("sli_Progress", root).AddComponent<Slider>();
        Control("cv_Panel", root).AddComponent<CanvasGroup>();
        GameObject& icon = Control("img_HeroIcon_1", root);  // also holds "con_"
        icon.AddComponent<Image>();
        Control("BTN_upper", root).AddComponent<Button>();  // case matters
        hidden = &Control("txt_Hidden", root);
        hidden->AddComponent<Text>();
        hidden->SetActive(false);
        Control("txt_NoLabel", root);  // the prefix without the control
    });
    uiPtr = &ui;
    EXPECT_TRUE(ui.GetSavedComponent<Button>("btn_Start"));
    EXPECT_TRUE(ui.GetSavedComponent<Button>("btn_img_HeroInfo"));
    EXPECT_TRUE(ui.GetSavedComponent<Image>("btn_img_HeroInfo"));
    EXPECT_TRUE(ui.GetSavedComponent<Text>("MainTxt_txt_Title"));
    EXPECT_TRUE(ui.GetSavedComponent<Toggle>("tog_Music"));
    EXPECT_TRUE(ui.GetSavedComponent<Slider>("sli_Progress"));
    EXPECT_TRUE(ui.GetSavedComponent<CanvasGroup>("cv_Panel"));
    // "HeroIcon_1" contains "con_", and that prefix saves the Transform. Matching anywhere in the
    // name means that an ordinary word can add an entry.
    EXPECT_TRUE(ui.GetSavedComponent<Transform>("img_HeroIcon_1"));
    EXPECT_FALSE(ui.GetSavedComponent<Button>("BTN_upper"));
    EXPECT_FALSE(ui.GetSavedComponent<Text>("txt_Hidden"));
    EXPECT_FALSE(ui.GetSavedComponent<Text>("txt_NoLabel"));
    // Checks the map itself, since GetSavedComponent gives the same answer for an absent entry and
    // for one holding null.
    EXPECT_EQ(ui.texts.count("txt_NoLabel"), 0u);
    EXPECT_FALSE(ui.GetSavedComponent<RectTransform>("btn_Start"));  // not a registered kind
    // Registered later.
    hidden->SetActive(true);
    // Saves a single object after the screen has registered; it is made active first, as being
    // inactive is what kept it out before.
    ui.AddSavedComponent(hidden->transform());
    EXPECT_TRUE(ui.GetSavedComponent<Text>("txt_Hidden"));
}

TEST_F(UIBaseTest, DuplicateNameKeepsTheFirst) {
    Text* first = nullptr;
    UIBase& ui = Screen([&](Transform& root) {
        first = &Control("txt_Name", root).AddComponent<Text>();
        Control("txt_Name", root).AddComponent<Text>();
    });
    // Both objects exist, but the name leads to the first one added; the second can't be reached
    // by name.
    EXPECT_EQ(ui.GetSavedComponent<Text>("txt_Name"), first);
}

TEST_F(UIBaseTest, MissingNamesAreReportedOnlyInDebugModeExceptToggles) {
    UIBase& ui = Screen([](Transform&) {});
    LogCapture log;
    ui.SetText("txt_Unknown", "x");
    ui.ShowUI<Image>("img_Unknown");
    EXPECT_TRUE(log.lines().empty());
    // This call reports even with debug mode off, and its message leaves out the name that was
    // asked for.
    ui.ChangeToggleValue("tog_Unknown", true);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "开关名称不存在");
    // Empties the capture so that the list compared below starts with the first call made in debug
    // mode.
    log.Clear();
    debug = true;
    ui.SetText("txt_Unknown", "x");
    ui.AddClickListener("btn_Unknown", [] {});
    ui.SetSliderValue("sli_Unknown", 1);
    ui.ChangeImageColor("img_Unknown", Color::White());
    ui.HideUI<Text>("txt_Unknown");
    // The getters have to return something for a missing name: 0 for a slider and false for a
    // toggle, each with a log line.
    EXPECT_EQ(ui.GetSliderValue("sli_Unknown"), 0);
    EXPECT_FALSE(ui.GetToggleValue("tog_Unknown"));
    ui.DisableUIImage("img_Unknown");
    std::vector<std::string> texts;
    for (const auto& l : log.lines()) texts.push_back(l.text);
    // Eight calls give eight lines in call order. HideUI uses a general message even for a Text,
    // while the other helpers name their kind of control.
    EXPECT_EQ(texts, (std::vector<std::string>{"文本组件不存在txt_Unknown", "按钮名称不存在btn_Unknown", "进度条名称不存在sli_Unknown",
                                               "图片组件不存在img_Unknown", "对应组件不存在txt_Unknown", "进度条名称不存在sli_Unknown",
                                               "开关名称不存在tog_Unknown", "图片组件不存在img_Unknown"}));
}

TEST_F(UIBaseTest, HelpersDriveTheirControls) {
    GameObject* panel = nullptr;
    UIBase& ui = Screen([&](Transform& root) {
        Control("btn_Go", root).AddComponent<Button>();
        Control("sli_Hp", root).AddComponent<Slider>();
        Control("tog_Sound", root).AddComponent<Toggle>();
        GameObject& icon = Control("img_Icon", root);
        icon.AddComponent<Image>();
        // A button-like picture: greying it greys its face and badge too, but what is excepted.
        Control("face", icon.transform()).AddComponent<Image>();
        Control("badge", icon.transform()).AddComponent<Image>();
        Control("txt_Title", root).AddComponent<Text>();
        panel = &Control("con_Panel", root);
    });
    std::vector<int> calls;
    ui.AddClickListener("btn_Go", [&] { calls.push_back(1); });
    ui.AddClickListener("btn_Go", [&] { calls.push_back(2); });
    ui.GetSavedComponent<Button>("btn_Go")->Click();
    // Adding a click listener replaces the one before it, so only the second runs. Toggle
    // listeners, further down, add up instead.
    EXPECT_EQ(calls, (std::vector<int>{2}));

    // Values are held between 0 and 1: 1.7 is read back as 1, and -0.2 as 0.
    ui.SetSliderValue("sli_Hp", 1.7f);
    EXPECT_FLOAT_EQ(ui.GetSliderValue("sli_Hp"), 1);
    ui.SetSliderValue("sli_Hp", -0.2f);
    EXPECT_FLOAT_EQ(ui.GetSliderValue("sli_Hp"), 0);

    std::vector<bool> heard;
    ui.AddOnToggleValueChange("tog_Sound", [&](bool on) { heard.push_back(on); });
    ui.AddOnToggleValueChange("tog_Sound", [&](bool on) { heard.push_back(!on); });
    ui.ChangeToggleValue("tog_Sound", true);
    EXPECT_TRUE(ui.GetToggleValue("tog_Sound"));
    // One change reaches both listeners in the order they were added: the first stores true, the
    // second stores its opposite, false.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    auto pic = std::make_shared<Texture>(Surface(64, 32));
    ui.ChangeImageSprite("img_Icon", pic);
    Image* img = ui.GetSavedComponent<Image>("img_Icon");
    EXPECT_EQ(img->sprite, pic);
    // Setting a picture also resizes the control to the texture, here 64 by 32. Code that relies
    // on a size set earlier has to set it again afterwards.
    EXPECT_EQ(RectOf(img->gameObject()).rect().width, 64);
    ui.ChangeImageSprite("img_Icon", nullptr);  // a failed load: no picture, size kept
    EXPECT_FALSE(img->sprite);
    EXPECT_EQ(RectOf(img->gameObject()).rect().height, 32);
    ui.ChangeImageFillAmount("img_Icon", 0.4f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.4f);
    ui.ChangeImageColor("img_Icon", Color(1, 0, 0, 0.5f));
    EXPECT_EQ(img->color, Color(1, 0, 0, 0.5f));

    Image* face = img->transform().Find("face")->gameObject().GetComponent<Image>();
    Image* badge = img->transform().Find("badge")->gameObject().GetComponent<Image>();
    // Greying goes down to the images below the icon, and all of them share the one material held
    // by ui instead of getting copies.
    ui.DisableUIImage("img_Icon");
    ASSERT_TRUE(img->material);
    EXPECT_TRUE(img->material->greyscale);
    EXPECT_EQ(img->material, ui.imageUIDisableMaterial);
    EXPECT_EQ(face->material, ui.imageUIDisableMaterial);
    EXPECT_EQ(badge->material, ui.imageUIDisableMaterial);
    ui.EnableUIImage("img_Icon");
    EXPECT_FALSE(img->material);
    EXPECT_FALSE(face->material);
    // The list holds object names. "badge" is left plain while the icon and its face are still
    // greyed.
    const std::vector<std::string> badgeKept{"badge"};
    ui.DisableUIImage(img, &badgeKept);
    EXPECT_TRUE(face->material);
    EXPECT_FALSE(badge->material);
    // Clears the material again, so that the next check does not see grey left over from this one.
    ui.EnableUIImage("img_Icon");
    // Excepting the picture itself keeps its face plain as well, though only "img_Icon" is listed:
    // the exception covers what lies below the named object.
    const std::vector<std::string> except{"img_Icon"};
    ui.DisableUIImage(img, &except);
    EXPECT_FALSE(img->material);
    EXPECT_FALSE(face->material);

    ui.SetText("txt_Title", "第一章");
    EXPECT_EQ(ui.GetSavedComponent<Text>("txt_Title")->text(), "第一章");
    // The entry is saved as a Transform because of "con_", and it must survive hiding, since
    // ShowUI finds the inactive panel by the same name.
    ui.HideUI<Transform>("con_Panel");
    EXPECT_FALSE(panel->activeSelf());
    ui.ShowUI<Transform>("con_Panel");
    EXPECT_TRUE(panel->activeSelf());
    ui.HidePanel();
    EXPECT_FALSE(ui.gameObject().activeSelf());
}

TEST_F(UIBaseTest, DestroyedControlLeavesEveryMap) {
    GameObject* both = nullptr;
    UIBase& ui = Screen([&](Transform& root) {
        both = &Control("btn_img_Slot", root);
        both->AddComponent<Image>();
        both->AddComponent<Button>();
    });
    // Taken while the object is alive, because the raw pointer can't tell whether the object still
    // exists after the step below.
    Ref<GameObject> ref(both);
    ui.DestroySavedComponent("btn_img_Slot");
    // Both entries must be gone at once, before the frame that ends the object itself, so no
    // helper can reach a control that is on its way out.
    EXPECT_FALSE(ui.GetSavedComponent<Button>("btn_img_Slot"));
    EXPECT_FALSE(ui.GetSavedComponent<Image>("btn_img_Slot"));
    tw.Step();
    EXPECT_FALSE(ref);
    ui.DestroySavedComponent("btn_img_Slot");  // again: reported, ignored
}
