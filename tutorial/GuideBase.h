#pragma once
// One running guide: its steps (usually one pointing hand each), an optional dark mask, and its
// own scene object. Clearing is idempotent and the scene object goes at the end of the frame, so a
// step may clear its own guide from its click handler and go on safely.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tutorial/GuideStepBasse.h"

class GuideMask;

class GuideBase : public engine::Component {
public:
    int GuideID = 0;
    engine::Ref<engine::GameObject> maskObj;
    bool isDestroy = false;
    // The scene object of the guide loaded last.
    static engine::Ref<engine::GameObject> guideObj;
    std::vector<std::unique_ptr<GuideStepBasse>> guideStepBasses;
    int currentIndex = 0;

    // A new scene object named `name` with a new guide of class T, initialised.
    template <class T>
    static T* LoadGuide(const std::string& name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        guideObj = engine::Ref<engine::GameObject>(&go);
        T& guide = go.AddComponent<T>();
        guide.Init();
        return &guide;
    }

    virtual void Init();
    virtual GuideStepBasse* ShowGuide(int guideID);
    virtual void HideGuide(int guideID);
    virtual void ClearGuide();

    template <class T>
    T* GetGuideByID(int guideID) const {
        for (const auto& s : guideStepBasses)
            if (s->guideID == guideID) return dynamic_cast<T*>(s.get());
        return nullptr;
    }
    template <class T>
    T* ShowGuideAs(int guideID) { return dynamic_cast<T*>(ShowGuide(guideID)); }

    void CreateMask();
    GuideMask* mask() const;
    // Cleared (or being destroyed): counts as not running.
    bool cleared() const { return cleared_ || isDestroy; }
    // The target is missing: log and clear without marking the guide as done.
    void Skip(const std::string& why);
    // Marks the guide done in the profile and clears it.
    void Finish();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    template <class T>
    T& AddStep() {
        auto step = std::make_unique<T>();
        T& ref = *step;
        guideStepBasses.push_back(std::move(step));
        ref.Setup(*this);
        return ref;
    }

private:
    bool cleared_ = false;
};

// A guide is running when it exists and has not been cleared.
template <class T>
bool IsRunning(const engine::Ref<T>& guide) {
    return guide && !guide->cleared();
}
