/*
 * Turns JSON templates and scenes into object trees in two passes. A Builder first creates objects
 * and components from the nodes, following nested templates, and queues each component's settings;
 * ReadSettings then hands those settings over once the path roots are known. Functions that place
 * their result call AttachNew on the roots only after that. Most faults in the data are logged
 * with file and object path while building goes on, and the content check collects those lines as
 * its report.
 */
#include "engine/core/Template.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Paths inside one file start from its roots: the template's root, or a scene's root objects.
struct FileRoots {
    // Not owned. A root is added only after its BuildNode has returned, so Resolve cannot find it
    // while its tree is being built.
    std::vector<GameObject*> roots;
    bool sceneStyle = false;

    // In a template, "." or an empty path means the root, and both "./A/B" and "A/B" look for A/B
    // below it; the root's own name is not part of the path. In a scene the first segment names a
    // root object, so "UI/Panel" looks for Panel below the root called UI.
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
            // A miss does not end the search: root names may repeat, so a later root of the same
            // name gets its turn.
            if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
};

struct PendingSettings {
    Component* component;
    // Points into the parsed document, which must stay alive until ReadSettings has run; the
    // sources set on the built objects hold it.
    const nlohmann::json* settings;
    // Roots of the file that lists the component. For a component added on top of a template, that
    // is the including file.
    std::shared_ptr<FileRoots> roots;
    std::string where;
};

// Limits that keep a broken or hostile file from building without end.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;  // far above any screen's template
// Counts templates open at once: with 16 on the stack, a seventeenth is refused.
constexpr int kMaxTemplateDepth = 16;
// A root node has depth 0, so depths 0 to 63 are built and a child at 64 is refused.
constexpr int kMaxNodeDepth = 64;
constexpr int kMaxNodes = 50000;

// State of one build. The counters and the stack carry on through nested templates, so the limits
// apply to the whole result and not to a single file.
struct Builder {
    explicit Builder(World& w) : world(w) {}
    World& world;
    bool checking = false;  // the content check: also ask components for their set-up warnings
    std::vector<PendingSettings> pending;
    std::vector<std::string> templateStack;  // files being built, outermost first
    int nodeDepth = 0;
    int nodes = 0;
    bool nodeCapHit = false;

    // The whole stack is searched, so indirect loops are caught too: A including B including A
    // reports A -> B -> A. When this returns null to BuildNode, the including node becomes a plain
    // object instead.
    std::shared_ptr<GameObject> BuildTemplate(const TemplateAsset& asset, const std::string& where) {
        for (const auto& open : templateStack) {
            if (open != asset.file()) continue;
            std::string chain;
            for (const auto& f : templateStack) chain += f + " -> ";
            Log::Error(where + ": 模板包含自身: " + chain + asset.file());
            return nullptr;
        }
        if (static_cast<int>(templateStack.size()) >= kMaxTemplateDepth) {
            Log::Error(where + ": 模板嵌套超过 " + std::to_string(kMaxTemplateDepth) + " 层: " + asset.file());
            return nullptr;
        }
        templateStack.push_back(asset.file());
        // Each instance gets its own roots, so paths written in the template start at its root
        // wherever it is included.
        auto roots = std::make_shared<FileRoots>();
        auto go = BuildNode(asset.document(), asset.root(), asset.file(), roots, asset.name(), "");
        if (go) {
            roots->roots.push_back(go.get());
            auto src = std::make_shared<TemplateSource>();
            src->document = asset.document();
            src->node = &asset.root();
            src->file = asset.file();
            src->isTemplateRoot = true;
            // Replaces the source set during BuildNode. This matters when the root node itself has
            // a "template": the source would otherwise name the inner file, and a copy would lose
            // what this file adds.
            go->setSource(std::move(src));
        }
        templateStack.pop_back();
        return go;
    }

    // Builds one node and its subtree in a fixed order: the included template, this node's members
    // over it, its components, then its children. Null means that the node is not a JSON object or
    // that a limit was hit; after other faults in the node the object is still made.
    std::shared_ptr<GameObject> BuildNode(const std::shared_ptr<const nlohmann::json>& doc, const nlohmann::json& node,
                                          const std::string& file, const std::shared_ptr<FileRoots>& roots,
                                          const std::string& defaultName, const std::string& parentPath) {
        if (!node.is_object()) {
            Log::Error(file + ": 对象节点应为 JSON 对象");
            return nullptr;
        }
        // A node that includes a template counts twice, once here and once for the template's
        // root. The 50001st call fails and is logged once; nodeCapHit then ends the child loops
        // further up.
        if (++nodes > kMaxNodes) {
            if (!nodeCapHit) Log::Error(file + ": 对象超过 " + std::to_string(kMaxNodes) + " 个, 其余不再创建");
            nodeCapHit = true;
            return nullptr;
        }
        if (nodeDepth >= kMaxNodeDepth) {
            Log::Error(file + ": 对象嵌套超过 " + std::to_string(kMaxNodeDepth) + " 层");
            return nullptr;
        }
        std::string name = defaultName;
        if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string where = file + " 对象 " + path;

        std::shared_ptr<GameObject> go;
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) {
                Log::Error(where + ": \"template\" 应为资源路径");
            } else if (auto asset = Resources::Get().Load<TemplateAsset>(it->get<std::string>())) {
                go = BuildTemplate(*asset, where);
            } else {
                Log::Error(where + ": 找不到模板 " + it->get<std::string>());
            }
        }
        // Also reached when the template is missing or refused: the node's own members, components
        // and children are still built on a plain object.
        if (!go) go = world.NewDetached(name);
        else go->setName(name);
        // An object that came from a template keeps that template's source.
        if (!go->source()) {
            auto src = std::make_shared<TemplateSource>();
            src->document = doc;
            src->node = &node;
            src->file = file;
            go->setSource(std::move(src));
        }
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
                    if (auto en = c.find("enabled"); en != c.end()) {
                        if (en->is_boolean()) component->setEnabled(en->get<bool>());
                        else Log::Error(where + " 组件 " + type->get<std::string>() + ": \"enabled\" 应为 true 或 false");
                    }
                    Component& added = go->AddComponent(std::move(component));
                    // Components of an included template are queued before those the including
                    // node adds, and the children's follow; ReadSettings works in the same order.
                    pending.push_back({&added, &c, roots, where + " 组件 " + type->get<std::string>()});
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Log::Error(where + ": \"children\" 应为数组");
            } else {
                ++nodeDepth;
                for (const auto& childNode : *it) {
                    if (nodeCapHit) break;
                    auto child = BuildNode(doc, childNode, file, roots, "GameObject", path);
                    // A refused child is skipped and its siblings go on. The parent's tree is
                    // itself still unplaced, so the child enters the scene only with its root.
                    if (child) world.AttachNew(std::move(child), &go->transform());
                }
                --nodeDepth;
            }
        }
        return go;
    }

    // Writes only the members the node has, which lets an including node override a template piece
    // by piece: with just "position" given, the template's rotation and scale stay. A value of the
    // wrong kind is logged and also leaves the old one.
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
        auto wrongKind = [&](const char* key, const char* kind) {
            Log::Error(where + ": \"" + std::string(key) + "\" 应为" + kind);
        };
        if (auto it = node.find("layer"); it != node.end()) {
            if (it->is_number_integer()) go.setLayer(it->get<int>());
            else wrongKind("layer", "整数");
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (it->is_string()) go.setTag(it->get<std::string>());
            else wrongKind("tag", "文字");
        }
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean()) go.SetActive(it->get<bool>());
            else wrongKind("active", " true 或 false");
        }
        // Also lists keys handled by BuildNode, such as "components", so that they are not
        // reported as unknown.
        static const char* const kNodeKeys[] = {"name", "active", "layer", "tag", "position", "rotation",
                                                 "scale", "components", "children", "template", "objects"};
        for (const auto& [key, value] : node.items()) {
            bool known = false;
            for (const char* k : kNodeKeys) known = known || key == k;
            if (!known) Log::Error(where + ": 未知字段 \"" + key + "\"");
        }
    }

    // Settings are read once the whole tree exists, so references can point anywhere in the file.
    void ReadSettings() {
        for (auto& p : pending) {
            auto roots = p.roots;
            FieldReader reader(*p.settings, [roots](std::string_view path) { return roots->Resolve(path); }, p.where);
            // A component that throws on odd data keeps its defaults; the object stays whole.
            try {
                p.component->Deserialize(reader);
            } catch (const std::exception& e) {
                Log::Error(p.where + ": 设置读取失败, 保留默认值: " + e.what());
            } catch (...) {
                Log::Error(p.where + ": 设置读取失败, 保留默认值");
            }
            // BuildNode has already handled "type" and "enabled", so they are excepted here.
            for (const auto& key : reader.UnreadKeys({"type", "enabled"}))
                Log::Error(p.where + ": 未知字段 \"" + key + "\"");
            if (checking) {
                std::vector<std::string> warnings;
                p.component->CollectSetupWarnings(warnings);
                for (const auto& w : warnings) Log::Error(p.where + ": " + w);
            }
        }
        pending.clear();
    }
};

}  // namespace

std::shared_ptr<const nlohmann::json> ParseDocument(std::string_view text, std::string_view file) {
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column a designer can find.
        size_t line = 1, col = 1;
        // The byte position counts from 1, and the loop walks the text before it. If line one is
        // "{" and line two is two spaces and an x, an error at byte 5 gives end 4 and the position
        // 2:3. Columns count bytes, so a multi-byte character adds more than one.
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

// The file's text, or nothing (and one line naming it) when it cannot be read or is absurdly big.
static std::optional<std::string> ReadTemplateText(const std::filesystem::path& file) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    // A failed size query does not reject the file; the read below decides. A file of exactly the
    // limit is still read.
    if (!ec && bytes > kMaxFileBytes) {
        Log::Error(file.string() + ": 文件过大 (" + std::to_string(bytes) + " 字节), 不读取");
        return std::nullopt;
    }
    return Resources::ReadFileText(file);
}

void RegisterTemplateLoader() {
    Resources::Get().RegisterLoader<TemplateAsset>({".prefab"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        auto text = ReadTemplateText(file);
        if (!text) return nullptr;
        auto doc = ParseDocument(*text, file.string());
        if (!doc) return nullptr;
        std::string name = file.stem().string();
        // Without a "name" the file stem stays: Box.prefab gives Box. A document that is not an
        // object still becomes an asset, and BuildNode rejects it later.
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
    auto text = ReadTemplateText(*file);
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
    // The name asked for, not the "name" inside the file.
    data->name = std::string(sceneName);
    data->file = file->string();
    return data;
}

GameObject* Instantiate(const TemplateAsset& asset, Transform* parent) {
    World& world = World::Current();
    Builder builder{world};
    auto go = builder.BuildTemplate(asset, asset.file());
    if (!go) return nullptr;
    go->setName(asset.name() + "(Clone)");
    // Has to come before AttachNew, where the instance wakes; its components would otherwise wake
    // without their settings.
    builder.ReadSettings();
    GameObject* raw = go.get();
    world.AttachNew(std::move(go), parent);
    return raw;
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent) {
    auto asset = Resources::Get().Load<TemplateAsset>(templatePath);
    return asset ? Instantiate(*asset, parent) : nullptr;
}

// Rebuilds from the source node, then lays the original's current name, layer, tag, local
// transform and active flag over the result. The children come from the file too, so those added
// in code since are not in the copy.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::Current();
    const auto& src = original.source();
    std::shared_ptr<GameObject> go;
    Builder builder{world};
    if (src && src->node) {
        auto roots = std::make_shared<FileRoots>();
        go = builder.BuildNode(src->document, *src->node, src->file, roots, original.name(), "");
        if (go) roots->roots.push_back(go.get());
    }
    // Covers both an original without source data and a rebuild that returned null.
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
    // One Builder and one set of roots serve all objects, so the node limit covers the whole scene
    // and a reference may lead from one root object into another.
    Builder builder{world};
    auto roots = std::make_shared<FileRoots>();
    roots->sceneStyle = true;
    std::vector<std::shared_ptr<GameObject>> built;
    for (const auto& node : *objects) {
        auto go = builder.BuildNode(scene.document, node, scene.file, roots, "GameObject", "");
        if (!go) continue;
        roots->roots.push_back(go.get());
        built.push_back(std::move(go));
    }
    builder.ReadSettings();
    // A separate loop, so that no object is placed before the settings of all of them have been
    // read.
    for (auto& go : built) world.AttachNew(std::move(go), nullptr);
}

// Each file gets its own Builder and LogCapture, which keeps limits, queued settings and messages
// apart. Only error lines enter the result.
std::vector<std::string> CheckTemplatesAndScenes(World& world) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::set<std::string> seen;  // a template's own faults show once, not once per includer
    const fs::path root = Resources::Get().root();
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file(ec) && (ext == ".prefab" || ext == ".scene")) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LogCapture capture;
        Builder builder{world};
        builder.checking = true;
        // The path below the root without its extension, as Load takes it: prefab/Box.prefab gives
        // prefab/Box.
        const std::string rel = file.lexically_relative(root).replace_extension().generic_string();
        std::vector<std::shared_ptr<GameObject>> built;  // dropped unplaced: nothing wakes
        if (file.extension() == ".prefab") {
            if (auto asset = Resources::Get().Load<TemplateAsset>(rel)) {
                if (auto go = builder.BuildTemplate(*asset, asset->file())) built.push_back(std::move(go));
            } else if (capture.ErrorCount() == 0) {
                // Added only if loading logged no error, so a parse error is not followed by a
                // vaguer line.
                Log::Error(file.string() + ": 模板无法读取");
            }
        } else if (auto text = ReadTemplateText(file)) {
            if (auto doc = ParseDocument(*text, file.string())) {
                auto objects = doc->is_object() ? doc->find("objects") : doc->end();
                if (!doc->is_object() || objects == doc->end() || !objects->is_array()) {
                    Log::Error(file.string() + ": 场景文件应为含 \"objects\" 数组的 JSON 对象");
                } else {
                    auto roots = std::make_shared<FileRoots>();
                    roots->sceneStyle = true;
                    for (const auto& node : *objects) {
                        auto go = builder.BuildNode(doc, node, file.string(), roots, "GameObject", "");
                        if (!go) continue;
                        roots->roots.push_back(go.get());
                        built.push_back(std::move(go));
                    }
                }
            }
        }
        builder.ReadSettings();
        // After ReadSettings, which still uses the components, and before the lines are read, so
        // errors logged during destruction count as well.
        built.clear();
        for (const auto& line : capture.lines()) {
            if (line.level != LogLevel::Error) continue;
            std::string text = line.text;
            // A line naming a path under the root stays as it is. It may concern an included
            // template, and a prefix with the including file would make the same fault look
            // different each time and get past the duplicate check.
            if (text.find(file.string()) == std::string::npos && text.find(rel) == std::string::npos &&
                text.find(root.string()) == std::string::npos)
                text = file.string() + ": " + text;
            if (seen.insert(text).second) problems.push_back(std::move(text));
        }
    }
    return problems;
}

}  // namespace engine
