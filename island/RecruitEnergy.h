#pragma once
// The boss fight's recruit energy: it starts at the game setting's first amount when the fight
// begins, grows a point every step seconds up to the cap, and the recruit buttons spend it. The
// stage owns it (one per started stage) and steps it each frame of the fight; the HUD and the
// buttons read it through the stage's view.
class RecruitEnergy {
public:
    // The fight begins: `initial` points, the bar starts filling.
    void Start(float initial);
    // One frame of the fight: `cap` the most points, `stepSeconds` seconds per point.
    void Step(float dt, float cap, float stepSeconds);
    // Takes `points` when there are that many; false (and nothing taken) otherwise.
    bool Spend(int points);

    bool running() const { return running_; }
    float points() const { return points_; }
    // The bar's fill after the last step, 0 to 1.
    float fill() const { return fill_; }

    // One frame of the bar: M the cap, S seconds per point. Returns the bar's fill.
    static float StepEnergy(float& energy, float& time, float dt, float M, float S);

private:
    bool running_ = false;
    float points_ = 0;
    float time_ = 0;  // seconds toward the next point
    float fill_ = 0;
};
