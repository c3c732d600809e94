#include "engine/core/Template.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Paths inside one file start from its roots: the template's root, or a scene's root objects.
struct FileRoots {
    std::vector<GameObject*> roots;
    bool sceneStyle = false;

    GameObject* Resolve(std::string_view path) const {
        if (roots.empty()) return nullptr;
        if (!sceneStyle) {
            if (path.empty() || path == ".") return roots.front();
            if (path.substr(0, 2) == "./") path.remove_prefix(2);
            Transform* t = roots.front()->transform().Find(path);
            return t ? &t->gameObject() : nullptr;
        }
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->name() != first) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
};

struct PendingSettings {
    Component* component;
    const nlohmann::json* settings;
    std::shared_ptr<FileRoots> roots;
    std::string where;
};

struct Builder {
    World& world;
    std::vector<PendingSettings> pending;
    int depth = 0;

    std::shared_ptr<GameObject> BuildTemplate(const TemplateAsset& asset) {
        if (++depth > 16) {
            --depth;
            Log::Error(asset.file() + ": 模板嵌套过深 (循环引用?)");
            return nullptr;
        }
        auto roots = std::make_shared<FileRoots>();
        auto go = BuildNode(asset.document(), asset.root(), asset.file(), roots, asset.name());
        if (go) {
            roots->roots.push_back(go.get());
            auto src = std::make_shared<TemplateSource>();
            src->document = asset.document();
            src->node = &asset.root();
            src->file = asset.file();
            src->isTemplateRoot = true;
            go->setSource(std::move(src));
        }
        --depth;
        return go;
    }

    std::shared_ptr<GameObject> BuildNode(const std::shared_ptr<const nlohmann::json>& doc, const nlohmann::json& node,
                                          const std::string& file, const std::shared_ptr<FileRoots>& roots,
                                          const std::string& defaultName) {
        if (!node.is_object()) {
            Log::Error(file + ": 对象节点应为 JSON 对象");
            return nullptr;
        }
        std::shared_ptr<GameObject> go;
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) {
                Log::Error(file + ": \"template\" 应为资源路径");
            } else if (auto asset = Resources::Get().Load<TemplateAsset>(it->get<std::string>())) {
                go = BuildTemplate(*asset);
            } else {
                Log::Error(file + ": 找不到模板 " + it->get<std::string>());
            }
        }
        std::string name = defaultName;
        if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
        if (!go) go = world.NewDetached(name);
        else go->setName(name);
        if (!go->source()) {
            auto src = std::make_shared<TemplateSource>();
            src->document = doc;
            src->node = &node;
            src->file = file;
            go->setSource(std::move(src));
        }
        const std::string where = file + " 对象 " + name;
        Apply(*go, node, where);

        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                Log::Error(where + ": \"components\" 应为数组");
            } else {
                for (const auto& c : *it) {
                    auto type = c.is_object() ? c.find("type") : c.end();
                    if (type == c.end() || !type->is_string()) {
                        Log::Error(where + ": 组件缺少 \"type\"");
                        continue;
                    }
                    auto component = ComponentRegistry::Get().Create(type->get<std::string>());
                    if (!component) {
                        Log::Error(where + ": 未知组件类型 " + type->get<std::string>());
                        continue;
                    }
                    if (auto en = c.find("enabled"); en != c.end() && en->is_boolean()) component->setEnabled(en->get<bool>());
                    Component& added = go->AddComponent(std::move(component));
                    pending.push_back({&added, &c, roots, where + " 组件 " + type->get<std::string>()});
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Log::Error(where + ": \"children\" 应为数组");
            } else {
                for (const auto& childNode : *it) {
                    auto child = BuildNode(doc, childNode, file, roots, "GameObject");
                    if (child) world.AttachNew(std::move(child), &go->transform());
                }
            }
        }
        return go;
    }

    static void Apply(GameObject& go, const nlohmann::json& node, const std::string& where) {
        auto vec = [&](const char* key, Vec3& out) {
            auto it = node.find(key);
            if (it == node.end()) return false;
            if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
                !(*it)[2].is_number()) {
                Log::Error(where + ": \"" + key + "\" 应为三个数字");
                return false;
            }
            out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
            return true;
        };
        Vec3 v;
        if (vec("position", v)) go.transform().setLocalPosition(v);
        if (vec("rotation", v)) go.transform().setLocalEulerAngles(v);
        if (vec("scale", v)) go.transform().setLocalScale(v);
        if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) go.setLayer(it->get<int>());
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) go.setTag(it->get<std::string>());
        if (auto it = node.find("active"); it != node.end() && it->is_boolean()) go.SetActive(it->get<bool>());
    }

    // Settings are read once the whole tree exists, so references can point anywhere in the file.
    void ReadSettings() {
        for (auto& p : pending) {
            auto roots = p.roots;
            FieldReader reader(*p.settings, [roots](std::string_view path) { return roots->Resolve(path); }, p.where);
            p.component->Deserialize(reader);
        }
        pending.clear();
    }
};

std::string StemOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::shared_ptr<const nlohmann::json> ParseDocument(std::string_view text, std::string_view file) {
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column a designer can find.
        size_t line = 1, col = 1;
        const size_t end = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') ++line, col = 1;
            else ++col;
        }
        Log::Error(std::string(file) + ":" + std::to_string(line) + ":" + std::to_string(col) + ": JSON 解析失败: " +
                   e.what());
        return nullptr;
    }
}

void RegisterTemplateLoader() {
    Resources::Get().RegisterLoader<TemplateAsset>({".prefab"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        auto text = Resources::ReadFileText(file);
        if (!text) return nullptr;
        auto doc = ParseDocument(*text, file.string());
        if (!doc) return nullptr;
        std::string name = file.stem().string();
        if (auto it = doc->find("name"); doc->is_object() && it != doc->end() && it->is_string())
            name = it->get<std::string>();
        return std::make_shared<TemplateAsset>(doc, name, file.string());
    });
}

std::shared_ptr<const SceneAssetData> ReadSceneFile(std::string_view sceneName) {
    auto file = Resources::Get().Find("Scenes/" + std::string(sceneName), {".scene"});
    if (!file) {
        Log::Error("找不到场景: " + std::string(sceneName));
        return nullptr;
    }
    auto text = Resources::ReadFileText(*file);
    if (!text) {
        Log::Error("场景文件无法读取: " + file->string());
        return nullptr;
    }
    auto doc = ParseDocument(*text, file->string());
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        Log::Error(file->string() + ": 场景文件应为 JSON 对象");
        return nullptr;
    }
    auto data = std::make_shared<SceneAssetData>();
    data->document = doc;
    data->name = std::string(sceneName);
    data->file = file->string();
    return data;
}

GameObject* Instantiate(const TemplateAsset& asset, Transform* parent) {
    World& world = World::Current();
    Builder builder{world};
    auto go = builder.BuildTemplate(asset);
    if (!go) return nullptr;
    go->setName(asset.name() + "(Clone)");
    builder.ReadSettings();
    GameObject* raw = go.get();
    world.AttachNew(std::move(go), parent);
    return raw;
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent) {
    auto asset = Resources::Get().Load<TemplateAsset>(templatePath);
    return asset ? Instantiate(*asset, parent) : nullptr;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::Current();
    const auto& src = original.source();
    std::shared_ptr<GameObject> go;
    Builder builder{world};
    if (src && src->node) {
        auto roots = std::make_shared<FileRoots>();
        go = builder.BuildNode(src->document, *src->node, src->file, roots, original.name());
        if (go) roots->roots.push_back(go.get());
    }
    if (!go) {
        go = world.NewDetached(original.name());
        go->SetActive(original.activeSelf());
    }
    go->setName(original.name() + "(Clone)");
    go->setLayer(original.layer());
    go->setTag(original.tag());
    go->transform().setLocalPosition(original.transform().localPosition());
    go->transform().setLocalRotation(original.transform().localRotation());
    go->transform().setLocalScale(original.transform().localScale());
    go->SetActive(original.activeSelf());
    builder.ReadSettings();
    GameObject* raw = go.get();
    world.AttachNew(std::move(go), parent);
    return raw;
}

void BuildScene(World& world, const SceneAssetData& scene) {
    const auto& doc = *scene.document;
    auto objects = doc.find("objects");
    if (objects == doc.end()) return;
    if (!objects->is_array()) {
        Log::Error(scene.file + ": \"objects\" 应为数组");
        return;
    }
    Builder builder{world};
    auto roots = std::make_shared<FileRoots>();
    roots->sceneStyle = true;
    std::vector<std::shared_ptr<GameObject>> built;
    for (const auto& node : *objects) {
        auto go = builder.BuildNode(scene.document, node, scene.file, roots, "GameObject");
        if (!go) continue;
        roots->roots.push_back(go.get());
        built.push_back(std::move(go));
    }
    builder.ReadSettings();
    for (auto& go : built) world.AttachNew(std::move(go), nullptr);
}

}  // namespace engine
