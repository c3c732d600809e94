#pragma once
// Owns the puzzle mode's screens: loads the hero window, the hero details, the stage screen and
// the shop into their containers, switches between them, and offers the shared pop-ups (tips,
// chest opening, reward window, input mask).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/common/IconTipsType.h"

class VorlakMainUIMgr;
class VorlakTopUI;
class VorlakHeroWindow;
class VorlakHeroInfoWindow;
class VorlakShopWindow;
class VorlakBoxOpen;


class VorlakUICtl : public engine::Component {
public:
    static engine::Ref<VorlakUICtl> Instance;

    static constexpr const char* kHeroWindow = "Vorlak/prefab/UI/CatheroWindow";
    static constexpr const char* kHeroInfoWindow = "Vorlak/prefab/UI/CatheroInfoWindow";
    static constexpr const char* kStageUI = "Vorlak/prefab/UI/Stage/NewStageUI";
    static constexpr const char* kShopWindow = "Vorlak/prefab/UI/CatShopWindow";
    static constexpr const char* kTipsWindow = "Vorlak/prefab/UI/Shop/TipsWindow";
    static constexpr const char* kBoxOpen = "Vorlak/prefab/UI/BoxOpen";
    static constexpr const char* kRewardsWindow = "Vorlak/prefab/UI/RewardsWindow";
    static constexpr float kTipSeconds = 1.5f;

    engine::Ref<VorlakMainUIMgr> vorlakMainUIMgr;
    engine::Ref<VorlakTopUI> vorlakTopUI;
    engine::Ref<engine::GameObject> vorlakStageUI;
    engine::Ref<VorlakShopWindow> vorlakShopWindow;
    engine::Ref<VorlakHeroWindow> heroWindow;
    engine::Ref<VorlakHeroInfoWindow> vorlakHeroInfoWindow;
    engine::Ref<engine::GameObject> controlMask;
    engine::Ref<engine::GameObject> EffectContainer;
    engine::Ref<engine::GameObject> TipsContainer;

    void InitUI();
    void ShowMainUI();
    void ShowStageUI();
    void ShowHeroUI();
    void ShowHeroInfo();
    void ShowShopWindow();
    void ShowTopUI();
    void HideTopUI();

    // The two modes share the screen: entering one hides the other's menu. The game opens in the
    // island mode, and an island stage that ends returns to the island menu (its tabs show what
    // the stage unlocked); the island menu's puzzle button leads over, the puzzle menu's island
    // button back.
    void EnterPuzzleMode();
    void EnterIslandMode();
    bool IsPuzzleModeActive() const { return puzzleMode_; }

    void ShowTips(IconTipsType type);
    void ShowTips(const std::string& msg);
    engine::GameObject* CreateTips();
    // Opens the chest `treasureID` (its contents are granted at once); `callback` runs when the
    // player collects. Nothing opens (false, logged) for a chest the tables do not hold.
    bool OpenTreasureBox(int treasureID, std::function<void()> callback);
    void ShowGetRewardsWindow(int gameItemID, int num, std::function<void()> callback);
    void ShowControlMask();
    void HideControlMask();

    // Which of the six screens each switch shows, in the order hero info, hero window, stage UI,
    // main menu, top bar, shop.
    struct Screens {
        bool heroInfo, heroWindow, stageUI, mainMenu, topBar, shop;
    };
    enum class Screen { None, Main, Stage, Hero, HeroInfo, Shop };
    static Screens ScreensFor(Screen screen);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WireReport();
    void BindPuzzleButton();
    bool initialized_ = false;
    bool puzzleMode_ = false;
    engine::Ref<engine::GameObject> puzzleButton_;
    std::optional<Screen> pendingScreen_;
    void Switch(Screen screen);
    void AfterReward(std::function<void()> callback);
};
