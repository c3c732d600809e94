#pragma once
// Decides when each guide starts: from the profile at scene start, and from the course of a stage
// on the bus. It keeps the running guide of each kind, starts none twice, arms every trigger once
// and disarms it when the stage ends, and writes finished guides to the profile.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/ReportType.h"
#include "tutorial/GuideBase.h"
#include "tutorial/GuideIDs.h"

class GuideCtl : public engine::Component {
public:
    static engine::Ref<GuideCtl> Instance;

    engine::Ref<GuideBase> puzzleGuide, startStageGuide, heroShowGuide, getHeroGuide, updateHeroGuide, diamondBoxGuide,
        vorlakStageGuide;
    int BossFightDieSoldierNum = 0;
    // Parent of the puzzle mode's guides, above the puzzle screens.
    engine::Ref<engine::GameObject> topContainer;


    void ShowStartStageGuide();
    void ShowPuzzleGuide();
    void ShowHeroShowGuide();
    void ShowGetHeroGuide();
    void ShowFreeDiamondBox();
    void ShowHeroUpdateGuide();
    void ShowVorlakStageGuide();

    // What is armed, for tests and the script driver's tree.
    bool isDieCountArmed() const { return dieCountArmed_; }
    int armedFollowUps() const { return armStartStage_ + armGetHero_ + armDiamondBox_; }
    bool isHeroUpdatePending() const { return heroUpdatePending_; }
    // The running guide, if any: at most one shows at a time.
    GuideBase* RunningGuide() const;
    // Guides waiting for the running one to end, first to show first.
    size_t waitingGuides() const { return waiting_.size(); }

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStartStage();
    void OnIslandMoveToTarget();
    void OnReturnToMap();
    void OnClearStage();
    void OnTouchSelectIsland();
    void OnTouchUnSelectIsland();
    void OnBegainBossFight();
    void OnArmDie(int uid);
    void OnStageOver(ReportType type);
    void OnBlockWindowEndMove();
    void OnGetNewBlock(int stageID);
    void OnBlockPlaced();
    void OnPuzzleStageLoaded();
    void RunFollowUps();
    void LeaveIslandStage();
    static bool MapIsQuiet();
    void NextFrame(void (GuideCtl::*show)());
    using Show = void (GuideCtl::*)();
    // A guide of the island map waits while another guide runs; false when it must wait.
    // `itsTurn`: the guide was taken off the waiting list for this showing.
    bool MayShowMapGuide(Show show, bool itsTurn);
    // A guide of a stage's moment shows now: a map guide running is put aside until the map is
    // quiet again; another stage guide running keeps the screen (false).
    bool MayShowStageGuide(const char* name);
    void ShowWaiting();
    static void PointAtFreeBlock(GuideStepBasse& step, engine::Vec3 blockCentre);

    bool dieCountArmed_ = false;
    bool armStartStage_ = false, armGetHero_ = false, armDiamondBox_ = false;
    bool heroUpdatePending_ = false;
    double heroUpdateAt_ = 0;
    bool vorlakPending_ = false;
    std::deque<Show> waiting_;
    Show turn_ = nullptr;  // the waiting guide being shown now
    bool startPending_ = false;
};
