/*
 * Turns a package name and a resource name into an asset in two stages: LoadAB opens the package
 * folders, dependencies first, and LoadFrom then reads a file through the loader registered for
 * its type. Both stages cache, packages by name and assets by type and name within their package,
 * so repeated loads share one asset. Templates take a further step in AsLoaded, which makes an
 * instance of them. The asynchronous loads run the same stages later, from a request that the
 * world advances.
 */
#include "framework/resources/AssetBundleTools.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/core/TypeNames.h"

namespace net::quillfen {

namespace {


// A name inside a package may not leave it.
bool IsSafeName(std::string_view name) { return engine::Resources::IsSafePath(name); }

}  // namespace

AssetBundleTools::AssetBundleTools() : streamingAssetsPath_((engine::Resources::Get().root() / "StreamingAssets").string()) {
    RegisterLoader<engine::TemplateAsset>({".prefab"}, [](const std::filesystem::path& file) -> std::shared_ptr<engine::Asset> {
        auto text = engine::Resources::ReadFileText(file);
        if (!text) return nullptr;
        auto doc = engine::ParseDocument(*text, file.string());
        if (!doc) return nullptr;
        std::string name = file.stem().string();
        // A string "name" in the document wins over the file's stem, which serves as the fallback.
        if (auto it = doc->find("name"); doc->is_object() && it != doc->end() && it->is_string()) name = it->get<std::string>();
        return std::make_shared<engine::TemplateAsset>(doc, name, file.string());
    });
    RegisterLoader<engine::TextAsset>({".json", ".txt"}, [](const std::filesystem::path& file) -> std::shared_ptr<engine::Asset> {
        auto text = engine::Resources::ReadFileText(file);
        return text ? std::make_shared<engine::TextAsset>(std::move(*text)) : nullptr;
    });
}

void AssetBundleTools::RegisterLoader(std::type_index type, std::vector<std::string> extensions,
                                      engine::Resources::Loader loader) {
    // Replacing an entry in place keeps its position, and so the order in which untyped loads try
    // the types. Assets already cached in open packages are not read again with the new loader.
    for (auto& entry : loaders_) {
        if (entry.type == type) {
            entry.extensions = std::move(extensions);
            entry.load = std::move(loader);
            return;
        }
    }
    loaders_.push_back({type, std::move(extensions), std::move(loader)});
}

bool AssetBundleTools::OpenMain(const std::string& abPath) {
    // The manifest read first serves every later call, whatever its abPath, until Clear. After a
    // failure nothing is set, so the next load tries again.
    if (mainAssetBundle_) return true;
    const std::filesystem::path folder = abPath + mainPackageName;
    const std::filesystem::path file = folder / manifestFileName;
    auto text = engine::Resources::ReadFileText(file);
    if (!text) {
        engine::Log::Error("资源包清单不存在: " + file.string());
        return false;
    }
    // Parsing with exceptions off reports bad JSON as a discarded value, which has to be ruled out
    // before the document is used.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("packages") || !doc["packages"].is_object()) {
        engine::Log::Error("资源包清单无法读取: " + file.string());
        return false;
    }
    std::map<std::string, std::vector<std::string>> manifest;
    for (const auto& [name, entry] : doc["packages"].items()) {
        // Creates the entry even when no dependencies follow, so a package without any is still
        // listed, with an empty list.
        auto& deps = manifest[name];
        if (!entry.is_object() || !entry.contains("dependencies")) continue;
        for (const auto& d : entry["dependencies"])
            if (d.is_string()) deps.push_back(d.get<std::string>());
    }
    mainManifest_ = std::move(manifest);
    mainAssetBundle_ = std::make_unique<AssetPackage>(mainPackageName, folder);
    return true;
}

std::vector<std::string> AssetBundleTools::GetAllDependencies(const std::string& abName) const {
    std::vector<std::string> out;
    // Starting with abName itself keeps it out of its own result when packages depend on each
    // other in a circle.
    std::set<std::string> seen{abName};
    std::vector<std::string> todo{abName};
    // Walks the manifest with a stack. If A needs B and C, B needs C, and C needs A and D, then A
    // adds B and C, C skips A and adds D, and B adds nothing: the result is B, C, D.
    while (!todo.empty()) {
        const std::string current = todo.back();
        todo.pop_back();
        auto found = mainManifest_.find(current);
        if (found == mainManifest_.end()) continue;
        for (const auto& dep : found->second) {
            if (!seen.insert(dep).second) continue;  // shared or circular: once
            out.push_back(dep);
            todo.push_back(dep);
        }
    }
    return out;
}

AssetPackage* AssetBundleTools::Open(const std::string& abPath, const std::string& name) {
    // The name alone identifies an open package, so abPath has no effect until the package is
    // unloaded.
    if (auto found = assetBundleMap_.find(name); found != assetBundleMap_.end()) return found->second.get();
    const std::filesystem::path folder = abPath + name;
    std::error_code ec;
    if (!IsSafeName(name) || !std::filesystem::is_directory(folder, ec)) {
        engine::Log::Error("资源包不存在: " + folder.string());
        return nullptr;
    }
    auto package = std::make_unique<AssetPackage>(name, folder);
    // Taken before the move, which empties the unique_ptr; the map then owns the package and
    // callers only borrow it.
    AssetPackage* raw = package.get();
    assetBundleMap_[name] = std::move(package);
    return raw;
}

bool AssetBundleTools::LoadAB(const std::string& abPath, const std::string& abName) {
    // Without a manifest the package still opens; it just brings no dependencies.
    if (OpenMain(abPath))
        for (const auto& dep : GetAllDependencies(abName)) Open(abPath, dep);
    // Only abName decides the result: a dependency that does not open is logged by Open, and the
    // load goes on.
    return Open(abPath, abName) != nullptr;
}

std::shared_ptr<engine::Asset> AssetBundleTools::LoadFrom(AssetPackage& package, std::string_view resName,
                                                          std::type_index type) {
    // The type is part of the key because one name may stand for several files, such as a template
    // and a text.
    const auto key = std::make_pair(type, std::string(resName));
    if (auto found = package.loaded_.find(key); found != package.loaded_.end()) return found->second;
    if (!IsSafeName(resName)) return nullptr;
    for (const auto& loader : loaders_) {
        if (loader.type != type) continue;
        for (const auto& ext : loader.extensions) {
            // The extension is appended rather than replaced, so a name with a dot keeps it: "a.b"
            // as text is looked up as a.b.json, then a.b.txt.
            const std::filesystem::path file = package.folder() / (std::string(resName) + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            auto asset = loader.load(file);
            if (!asset) {
                engine::Log::Error("资源无法读取: " + file.string());
                // An existing file that cannot be read ends the search for this type; its further
                // extensions are not tried. Nothing is cached, so a later call reads the file
                // again.
                return nullptr;
            }
            package.loaded_[key] = asset;
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::Asset> AssetBundleTools::Fetch(const std::string& abPath, const std::string& abName,
                                                       std::string_view resName, std::type_index type) {
    if (!LoadAB(abPath, abName)) return nullptr;
    // LoadAB returned true, so the map holds abName and at does not throw.
    auto asset = LoadFrom(*assetBundleMap_.at(abName), resName, type);
    if (!asset)
        engine::Log::Error("资源包 " + abName + " 中没有 " + std::string(resName) + " (" + PrettyTypeName(type) + ")");
    return asset;
}

LoadedObject AssetBundleTools::AsLoaded(std::shared_ptr<engine::Asset> asset, std::type_index type, std::string_view resName) {
    LoadedObject out;
    // Templates go through InstanceAs on each call, while other assets are handed out as the
    // shared cached object. A null asset takes the other branch and gives an empty result.
    if (asset && type == typeid(engine::TemplateAsset))
        out.instance = engine::Ref<engine::GameObject>(
            ResourceLoadTools::InstanceAs<engine::GameObject>(static_cast<const engine::TemplateAsset&>(*asset), resName));
    else
        out.asset = std::move(asset);
    return out;
}

LoadedObject AssetBundleTools::LoadAssetBundle(const std::string& abPath, const std::string& abName,
                                               std::string_view resName, std::type_index type) {
    return AsLoaded(Fetch(abPath, abName, resName, type), type, resName);
}

LoadedObject AssetBundleTools::LoadAssetBundle(const std::string& abPath, const std::string& abName,
                                               std::string_view resName) {
    if (!LoadAB(abPath, abName)) return {};
    AssetPackage& package = *assetBundleMap_.at(abName);
    // LoadFrom does not log a type that has no such file, so trying each loader stays quiet until
    // all have failed.
    for (const auto& loader : loaders_)
        if (auto asset = LoadFrom(package, resName, loader.type)) return AsLoaded(std::move(asset), loader.type, resName);
    engine::Log::Error("资源包 " + abName + " 中没有 " + std::string(resName));
    return {};
}

std::string AssetBundleTools::LoadAssetBundleText(const std::string& abPath, const std::string& abName,
                                                  std::string_view resName) {
    // The static cast relies on the loader registered for TextAsset producing that type, since
    // Fetch returns the base class.
    auto text = std::static_pointer_cast<engine::TextAsset>(Fetch(abPath, abName, resName, typeid(engine::TextAsset)));
    return text ? text->text() : std::string();
}

engine::Routine AssetBundleTools::UntypedRoutine(std::string abPath, std::string abName, std::string resName,
                                                 std::type_index type, bool anyType,
                                                 engine::Delegate<void(LoadedObject)> callback) {
    auto request = std::make_shared<Request>();
    // Shared between the work and this routine: an untyped load learns the type only when the work
    // runs, and AsLoaded needs it afterwards.
    auto found = std::make_shared<std::type_index>(type);
    request->work = [abPath, abName, resName, found, anyType]() -> std::shared_ptr<engine::Asset> {
        auto& tools = Instance();
        if (!anyType) return tools.Fetch(abPath, abName, resName, *found);
        if (!tools.LoadAB(abPath, abName)) return nullptr;
        for (const auto& loader : tools.loaders_) {
            if (auto asset = tools.LoadFrom(*tools.assetBundleMap_.at(abName), resName, loader.type)) {
                *found = loader.type;
                return asset;
            }
        }
        engine::Log::Error("资源包 " + abName + " 中没有 " + resName);
        return nullptr;
    };
    // Must be queued before the wait, because the world's call to Advance is what runs the work
    // and finishes the request.
    engine::World::Current().AddAsync(request);
    co_await request;
    LoadedObject result;
    // A template is instanced only while the receiver is alive, so that no object is created with
    // nobody to take it.
    if (request->asset && callback.alive()) result = Instance().AsLoaded(request->asset, *found, resName);
    callback(result);
}

void AssetBundleTools::LoadAssetBundleAsync(const std::string& abPath, const std::string& abName,
                                            std::string_view resName, engine::Delegate<void(LoadedObject)> callback) {
    // The void type is a placeholder that the work overwrites with the type of the loader that
    // succeeds. The name is copied into a string because the routine outlasts this call, and the
    // viewed text may not.
    MonoTools::Instance().StartRoutine(
        UntypedRoutine(abPath, abName, std::string(resName), typeid(void), true, std::move(callback)));
}

void AssetBundleTools::LoadAssetBundleAsync(const std::string& abPath, const std::string& abName,
                                            std::string_view resName, std::type_index type,
                                            engine::Delegate<void(LoadedObject)> callback) {
    MonoTools::Instance().StartRoutine(UntypedRoutine(abPath, abName, std::string(resName), type, false, std::move(callback)));
}

// Dependencies opened along with the package stay open, and the manifest is kept, so loading it
// again finds the same dependencies.
void AssetBundleTools::UnloadAssetBundle(const std::string& abName) { assetBundleMap_.erase(abName); }

// Loaders and the streaming path survive; the next load reads the manifest afresh, possibly from
// another abPath.
void AssetBundleTools::Clear() {
    assetBundleMap_.clear();
    mainAssetBundle_.reset();
    mainManifest_.clear();
}

}  // namespace net::quillfen
