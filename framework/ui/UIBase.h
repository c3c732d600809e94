#pragma once
// The base of every screen, window, slot and panel. At creation it collects the screen's named
// controls by the prefixes in their object names ("btn_", "txt_", "img_", "tog_", "sli_", "cv_",
// "con_"; anywhere in the name, case-sensitive), and screens then address controls by name only.
// A missing name is reported in debug mode and otherwise ignored, so a screen keeps working when
// a control is absent.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace net::quillfen {

class UIBase : public engine::Component {
public:
    template <class T>
    using Registry = std::map<std::string, engine::Ref<T>, std::less<>>;

    Registry<engine::Button> buttons;
    Registry<engine::Text> texts;
    Registry<engine::Image> images;
    Registry<engine::Toggle> toggles;
    Registry<engine::Slider> sliders;
    Registry<engine::CanvasGroup> canvasGroups;
    Registry<engine::GameObject> containers;  // their transforms
    std::shared_ptr<engine::Material> imageUIDisableMaterial;

    static constexpr const char* kGreyMaterialPath = "prefab/Material/UIGrey";

    // Registers the controls of the active hierarchy, this object first, depth-first.
    void FindUI();
    // Registers one object created after the screen (list entries, slots).
    void AddSavedComponent(engine::Transform& transform);
    // Destroys the control's object and forgets it in every map whose prefix its name holds.
    void DestroySavedComponent(std::string_view comName);

    // T: Button, Text, Image, Toggle, Slider, CanvasGroup or Transform; anything else: nullptr.
    template <class T>
    T* GetSavedComponent(std::string_view comName) const;

    template <class T>
    void ShowUI(std::string_view comName) { SetControlActive<T>(comName, true); }
    template <class T>
    void HideUI(std::string_view comName) { SetControlActive<T>(comName, false); }

    // Replaces the button's code actions with `onClick` (template-set actions stay).
    void AddClickListener(std::string_view btnName, engine::Action onClick);
    template <class F>
        requires std::is_invocable_v<F>
    void AddClickListener(std::string_view btnName, F&& onClick) {
        // Bound to this screen: skipped once the screen is gone.
        AddClickListener(btnName, engine::Action::Bind(this, btnName, std::forward<F>(onClick)));
    }

    void SetSliderValue(std::string_view sliName, float value);
    float GetSliderValue(std::string_view sliName) const;
    void ChangeToggleValue(std::string_view togName, bool value);
    bool GetToggleValue(std::string_view togName) const;
    void AddOnToggleValueChange(std::string_view togName, engine::ActionT<bool> callback);
    template <class F>
        requires std::is_invocable_v<F, bool>
    void AddOnToggleValueChange(std::string_view togName, F&& callback) {
        AddOnToggleValueChange(togName, engine::ActionT<bool>::Anonymous(std::forward<F>(callback)));
    }
    void ChangeImageSprite(std::string_view imgName, std::shared_ptr<engine::Texture> sprite);
    void ChangeImageFillAmount(std::string_view imgName, float value);
    void ChangeImageColor(std::string_view imgName, engine::Color color);
    void SetText(std::string_view txtName, std::string_view text);

    void DisableUIImage(std::string_view imgName);
    void DisableUIImage(engine::Image* img, const std::vector<std::string>* exName = nullptr);
    void EnableUIImage(std::string_view imgName);
    void EnableUIImage(engine::Image* img, const std::vector<std::string>* exName = nullptr);

    virtual void HidePanel();
    virtual void ShowPanel();

protected:
    // The creation step: empty maps, then FindUI. Screens extend it and call this first.
    void Awake() override;

private:
    enum class Kind { Button, Text, Image, Toggle, Slider, CanvasGroup, Container };
    void Register(engine::GameObject& go, const std::vector<Kind>& order);
    void Walk(engine::GameObject& go);
    engine::Material* GreyMaterial();
    template <class T>
    void SetControlActive(std::string_view comName, bool active) {
        T* c = GetSavedComponent<T>(comName);
        if (!c) {
            Missing("对应组件不存在", comName);
            return;
        }
        c->gameObject().SetActive(active);
    }
    static void Missing(const char* message, std::string_view name);
    template <class T>
    static T* Lookup(const Registry<T>& map, std::string_view name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : it->second.get();
    }
};

template <class T>
T* UIBase::GetSavedComponent(std::string_view n) const {
    if constexpr (std::is_same_v<T, engine::Button>) return Lookup(buttons, n);
    else if constexpr (std::is_same_v<T, engine::Text>) return Lookup(texts, n);
    else if constexpr (std::is_same_v<T, engine::Image>) return Lookup(images, n);
    else if constexpr (std::is_same_v<T, engine::Toggle>) return Lookup(toggles, n);
    else if constexpr (std::is_same_v<T, engine::Slider>) return Lookup(sliders, n);
    else if constexpr (std::is_same_v<T, engine::CanvasGroup>) return Lookup(canvasGroups, n);
    else if constexpr (std::is_same_v<T, engine::Transform>) {
        engine::GameObject* go = Lookup(containers, n);
        return go ? &go->transform() : nullptr;
    } else {
        return nullptr;
    }
}

}  // namespace net::quillfen
