/*
 * Builds maps from object name to control and routes the name-based UI calls through them. Awake
 * empties the maps and walks the active hierarchy; Register tests each object's name against the
 * prefixes and Put stores what it finds. Later calls look the name up in the map of their kind,
 * and an absent entry or an empty reference both end in a log line and an early return. Greying
 * works on a picture's whole subtree and uses one material, loaded on first need and kept per
 * screen.
 */
#include "framework/ui/UIBase.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/debug/DebugTools.h"

namespace net::quillfen {

using namespace engine;

namespace {
// Indexed by the numeric value of Kind, so both lists must keep the same order: Kind::Slider is 4
// and picks "sli_".
constexpr const char* kPrefix[] = {"btn_", "txt_", "img_", "tog_", "sli_", "cv_", "con_"};

template <class T>
void Put(UIBase::Registry<T>& map, const std::string& name, T* control, const char* kind) {
    if (!control) {
        // A name with the prefix but without the control: nothing to register.
        DebugTools::LogError(std::string("控件缺少") + kind + "组件: " + name);
        return;
    }
    // An entry whose reference reads empty counts as free and is overwritten below. Registering
    // the same control twice is silent; only a different control under a taken name is reported.
    if (auto it = map.find(name); it != map.end() && it->second) {
        if (it->second.get() != control) DebugTools::LogError("控件名称重复: " + name);
        return;  // the first one stays
    }
    map[name] = Ref<T>(control);
}
}  // namespace

void UIBase::Missing(const char* message, std::string_view name) {
    DebugTools::LogError(std::string(message) + std::string(name));
}

void UIBase::Awake() {
    buttons.clear();
    texts.clear();
    images.clear();
    toggles.clear();
    sliders.clear();
    canvasGroups.clear();
    containers.clear();
    FindUI();
}

// Does not clear the maps. Called again after Awake, it keeps the live entries and adds controls
// that have become active since.
void UIBase::FindUI() { Walk(gameObject()); }

// By active-self flags: during activation the children's hierarchy flags may not be set yet.
void UIBase::Walk(GameObject& go) {
    // An inactive object hides its whole subtree from the walk, even children whose own flag is
    // on. Such controls stay unknown until they are registered later.
    if (!go.activeSelf()) return;
    static const std::vector<Kind> order{Kind::Button, Kind::Text, Kind::Image, Kind::Toggle, Kind::Slider, Kind::CanvasGroup, Kind::Container};
    Register(go, order);
    for (const auto& child : go.transform().children()) Walk(*child);
}

// Takes this one object only, whether active or not; its children are not visited. Each kind
// writes to its own map, so the different order here changes only the order of log lines.
void UIBase::AddSavedComponent(Transform& t) {
    static const std::vector<Kind> order{Kind::Text, Kind::Image, Kind::Toggle, Kind::Button, Kind::Slider, Kind::CanvasGroup, Kind::Container};
    Register(t.gameObject(), order);
}

void UIBase::Register(GameObject& go, const std::vector<Kind>& order) {
    const std::string& n = go.name();
    for (Kind k : order) {
        // No break after a match: a name may hold several prefixes. "btn_txt_Ok" is tried as a
        // button and as a text, and is stored in both maps under its full name.
        if (n.find(kPrefix[static_cast<int>(k)]) == std::string::npos) continue;
        switch (k) {
            case Kind::Button: Put(buttons, n, go.GetComponent<Button>(), "按钮"); break;
            case Kind::Text: Put(texts, n, go.GetComponent<Text>(), "文本"); break;
            case Kind::Image: Put(images, n, go.GetComponent<Image>(), "图片"); break;
            case Kind::Toggle: Put(toggles, n, go.GetComponent<Toggle>(), "开关"); break;
            case Kind::Slider: Put(sliders, n, go.GetComponent<Slider>(), "进度条"); break;
            case Kind::CanvasGroup: Put(canvasGroups, n, go.GetComponent<CanvasGroup>(), "画布组"); break;
            case Kind::Container: Put(containers, n, &go, "容器"); break;
        }
    }
}

void UIBase::DestroySavedComponent(std::string_view name) {
    GameObject* go = nullptr;
    auto find = [&](auto& map) {
        if (auto it = map.find(name); it != map.end()) {
            // The first live object found is the one to destroy; later maps only lose their entry.
            if (auto* c = it->second.get(); c && !go) {
                // Containers store the object itself, while the other maps store a component whose
                // owner has to be fetched.
                if constexpr (std::is_same_v<std::decay_t<decltype(*c)>, GameObject>) go = c;
                else go = &c->gameObject();
            }
            map.erase(it);
            return true;
        }
        return false;
    };
    bool any = false;
    // The non-short-circuiting |= matters: with || the search would stop at the first hit and
    // leave the name in the remaining maps.
    any |= find(buttons);
    any |= find(texts);
    any |= find(images);
    any |= find(toggles);
    any |= find(sliders);
    any |= find(canvasGroups);
    any |= find(containers);
    if (!any) {
        Missing("对应组件不存在", name);
        return;
    }
    // An entry whose reference was already empty is just forgotten, with no object to destroy and
    // no log line.
    if (go) Object::Destroy(go);
}

void UIBase::AddClickListener(std::string_view btnName, Action onClick) {
    Button* b = Lookup(buttons, btnName);
    if (!b) {
        Missing("按钮名称不存在", btnName);
        return;
    }
    // Clearing first means a screen that sets its handler each time it is shown still runs it once
    // per click.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(onClick));
}

void UIBase::SetSliderValue(std::string_view n, float value) {
    Slider* s = Lookup(sliders, n);
    if (!s) {
        Missing("进度条名称不存在", n);
        return;
    }
    // Callers may pass values outside the range: 1.2 is stored as 1.
    s->setValue(Clamp01(value));
}

float UIBase::GetSliderValue(std::string_view n) const {
    Slider* s = Lookup(sliders, n);
    if (!s) {
        Missing("进度条名称不存在", n);
        return 0;
    }
    return s->value();
}

void UIBase::ChangeToggleValue(std::string_view n, bool value) {
    Toggle* t = Lookup(toggles, n);
    if (!t) {
        Log::Error("开关名称不存在");  // always, and without the name
        return;
    }
    t->setIsOn(value);
}

bool UIBase::GetToggleValue(std::string_view n) const {
    Toggle* t = Lookup(toggles, n);
    if (!t) {
        Missing("开关名称不存在", n);
        return false;
    }
    return t->isOn();
}

void UIBase::AddOnToggleValueChange(std::string_view n, ActionT<bool> callback) {
    Toggle* t = Lookup(toggles, n);
    if (!t) {
        Missing("开关名称不存在", n);
        return;
    }
    // Unlike AddClickListener, this removes nothing first, so earlier listeners stay and repeated
    // calls add up.
    t->onValueChanged.AddListener(std::move(callback));
}

void UIBase::ChangeImageSprite(std::string_view n, std::shared_ptr<Texture> sprite) {
    Image* img = Lookup(images, n);
    if (!img) {
        Missing("图片组件不存在", n);
        return;
    }
    // Has to be read before the move, which leaves `sprite` null.
    const bool has = sprite != nullptr;
    img->sprite = std::move(sprite);
    if (has) img->SetNativeSize();  // no picture (a failed load): keep the size
}

void UIBase::ChangeImageFillAmount(std::string_view n, float value) {
    Image* img = Lookup(images, n);
    if (!img) {
        Missing("图片组件不存在", n);
        return;
    }
    // Passed on as given, without the clamp that SetSliderValue applies.
    img->setFillAmount(value);
}

void UIBase::ChangeImageColor(std::string_view n, Color color) {
    Image* img = Lookup(images, n);
    if (!img) {
        Missing("图片组件不存在", n);
        return;
    }
    img->color = color;
}

void UIBase::SetText(std::string_view n, std::string_view text) {
    Text* t = Lookup(texts, n);
    if (!t) {
        Missing("文本组件不存在", n);
        return;
    }
    t->setText(std::string(text));
}

// Only a successful load is kept. After a failure the next call tries again and logs again.
Material* UIBase::GreyMaterial() {
    if (!imageUIDisableMaterial) {
        Material::RegisterLoader();
        imageUIDisableMaterial = Resources::Get().Load<Material>(kGreyMaterialPath);
        if (!imageUIDisableMaterial) Log::Error(std::string("缺少材质 ") + kGreyMaterialPath);
    }
    return imageUIDisableMaterial.get();
}

void UIBase::DisableUIImage(std::string_view n) {
    Image* img = Lookup(images, n);
    if (!img) {
        Missing("图片组件不存在", n);
        return;
    }
    DisableUIImage(img, nullptr);
}

namespace {
// The picture and every picture below it (a button's face and icon with its lip), but those
// named in `exName`.
template <class F>
void EachImage(Image& img, const std::vector<std::string>* exName, F&& f) {
    // An explicit stack replaces recursion. Objects without an Image are still descended through,
    // so a picture below a plain layout object is reached.
    std::vector<GameObject*> todo{&img.gameObject()};
    while (!todo.empty()) {
        GameObject* go = todo.back();
        todo.pop_back();
        // Skipping happens before the children are pushed, so an excluded name shields everything
        // beneath it too, and naming the root itself leaves nothing to visit.
        if (exName && std::find(exName->begin(), exName->end(), go->name()) != exName->end()) continue;
        if (auto* i = go->GetComponent<Image>()) f(*i);
        for (const auto& c : go->transform().children()) todo.push_back(c.get());
    }
}
}  // namespace

void UIBase::DisableUIImage(Image* img, const std::vector<std::string>* exName) {
    if (!img) return;
    // Called to fill the member that the lambda reads. If the load failed, the member is null and
    // the pictures get the same null material that EnableUIImage sets.
    GreyMaterial();
    EachImage(*img, exName, [this](Image& i) { i.material = imageUIDisableMaterial; });
}

void UIBase::EnableUIImage(std::string_view n) {
    Image* img = Lookup(images, n);
    if (!img) {
        Missing("图片组件不存在", n);
        return;
    }
    EnableUIImage(img, nullptr);
}

void UIBase::EnableUIImage(Image* img, const std::vector<std::string>* exName) {
    if (!img) return;
    // Resets to no material instead of restoring an earlier one, so nothing has to be remembered
    // when a picture is greyed.
    EachImage(*img, exName, [](Image& i) { i.material = nullptr; });
}

void UIBase::HidePanel() { gameObject().SetActive(false); }
void UIBase::ShowPanel() { gameObject().SetActive(true); }

}  // namespace net::quillfen

// A plain panel with a registry and nothing else (demo and test scenes).
QF_REGISTER_COMPONENT_AS(net::quillfen::UIBase, "UIBase");
