#pragma once
// Object templates (".prefab") and scenes (".scene") are JSON files in the resource store:
//   { "name": "Box", "active": true, "layer": 0, "tag": "Untagged",
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "MeshBox", ...settings... } ],
//     "children": [ { ...same shape... }, { "template": "prefab/Other", "name": "Other", ... } ] }
// A scene file is { "name": "GameScene", "objects": [ ...nodes... ] }. Omitted members take
// their defaults. A node with "template" instantiates that template there and then applies the
// node's own members over it. Instances of a template are named "<template name>(Clone)".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Where an instance came from, so copies can be made from the same data.
struct TemplateSource {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* node = nullptr;  // inside *document
    std::string file;
    bool isTemplateRoot = false;
};

class TemplateAsset final : public Asset {
public:
    TemplateAsset(std::shared_ptr<const nlohmann::json> document, std::string name, std::string file)
        : document_(std::move(document)), name_(std::move(name)), file_(std::move(file)) {}
    const nlohmann::json& root() const { return *document_; }
    const std::shared_ptr<const nlohmann::json>& document() const { return document_; }
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }

private:
    std::shared_ptr<const nlohmann::json> document_;
    std::string name_;
    std::string file_;
};

struct SceneAssetData {
    std::shared_ptr<const nlohmann::json> document;
    std::string name;
    std::string file;
};

// Parses a template or scene document; nullptr (and one log line with the position) if broken.
std::shared_ptr<const nlohmann::json> ParseDocument(std::string_view text, std::string_view file);
std::shared_ptr<const SceneAssetData> ReadSceneFile(std::string_view sceneName);

// A new instance of the template; nullptr if the template is absent. The instance is active
// and awake when this returns (unless the template's root is inactive).
GameObject* Instantiate(const TemplateAsset& asset, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
// A copy of a scene object made from the data it was instantiated from (settings changed since
// by code are not copied); an object built in code is copied as an empty object with its name
// and transform.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

// Builds every object of a scene document into the world's active scene.
void BuildScene(World& world, const SceneAssetData& scene);

// The content check for templates and scenes: builds every ".prefab" and ".scene" file under the
// resource store's root without placing or waking anything and returns one line per problem, each
// naming its file and object path: unknown component types and keys, values of the wrong kind,
// references to objects or resources that do not exist, templates that include themselves, and
// the components' own set-up warnings.
std::vector<std::string> CheckTemplatesAndScenes(World& world);

// Registers the .prefab loader with the resource store (done once by the world).
void RegisterTemplateLoader();

}  // namespace engine
