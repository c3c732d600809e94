#pragma once
// Loads content from asset packages in the streaming-assets folder (docs/asset-packages.md): a
// package is a folder of files addressed like the resource store (names without extension), and
// the main package "Android" holds the manifest naming each package's dependencies. Opened
// packages are kept until unloaded. The game itself loads through ResourceLoadTools; this is for
// content delivered beside the application.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "framework/core/SingletonBase.h"
#include "framework/resources/LoadedObject.h"
#include "framework/resources/ResourceLoadTools.h"

namespace net::quillfen {

// One opened package: its folder and what has been loaded from it.
class AssetPackage {
public:
    AssetPackage(std::string name, std::filesystem::path folder) : name_(std::move(name)), folder_(std::move(folder)) {}
    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    friend class AssetBundleTools;
    std::string name_;
    std::filesystem::path folder_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<engine::Asset>> loaded_;
};

class AssetBundleTools : public SingletonBase<AssetBundleTools> {
public:
    static constexpr const char* mainPackageName = "Android";
    static constexpr const char* manifestFileName = "manifest.json";

    // The streaming-assets folder followed by "/Android/".
    std::string GetABPath() const { return streamingAssetsPath_ + "/Android/"; }
    // Default: "StreamingAssets" inside the resource store's root.
    void SetStreamingAssetsPath(std::string path) { streamingAssetsPath_ = std::move(path); }
    const std::string& streamingAssetsPath() const { return streamingAssetsPath_; }

    // Opens the main package (and its manifest) once, then every dependency of `abName` not yet
    // open, then `abName`. `abPath` is joined to names as it stands, so it ends with "/". False
    // (and a log line) if `abName` could not be opened; a missing package is not remembered.
    bool LoadAB(const std::string& abPath, const std::string& abName);

    LoadedObject LoadAssetBundle(const std::string& abPath, const std::string& abName, std::string_view resName);
    LoadedObject LoadAssetBundle(const std::string& abPath, const std::string& abName, std::string_view resName,
                                 std::type_index type);
    template <class T>
    LoadResult<T> LoadAssetBundle(const std::string& abPath, const std::string& abName, std::string_view resName) {
        using AssetType = std::conditional_t<IsSceneType<T>, engine::TemplateAsset, T>;
        auto asset = Fetch(abPath, abName, resName, typeid(AssetType));
        if (!asset) return LoadResult<T>{};
        if constexpr (IsSceneType<T>)
            return ResourceLoadTools::InstanceAs<T>(static_cast<const engine::TemplateAsset&>(*asset), resName);
        else
            return std::static_pointer_cast<T>(asset);
    }
    // The text of the text resource `resName` in the package, or the empty text.
    std::string LoadAssetBundleText(const std::string& abPath, const std::string& abName, std::string_view resName);

    // Each calls back exactly once, on a later frame (nothing when absent), from the MonoTools host.
    void LoadAssetBundleAsync(const std::string& abPath, const std::string& abName, std::string_view resName,
                              engine::Delegate<void(LoadedObject)> callback);
    void LoadAssetBundleAsync(const std::string& abPath, const std::string& abName, std::string_view resName,
                              std::type_index type, engine::Delegate<void(LoadedObject)> callback);
    template <class T>
    void LoadAssetBundleAsync(const std::string& abPath, const std::string& abName, std::string_view resName,
                              engine::Delegate<void(LoadResult<T>)> callback) {
        MonoTools::Instance().StartRoutine(TypedRoutine<T>(abPath, abName, std::string(resName), std::move(callback)));
    }

    // Forgets the package and what was loaded from it (holders of its assets keep them; instances
    // stay in their scenes). Nothing if it is not open.
    void UnloadAssetBundle(const std::string& abName);
    // Forgets every package, the main package and the manifest.
    void Clear();

    bool IsOpen(const std::string& abName) const { return assetBundleMap_.count(abName) != 0; }
    size_t openCount() const { return assetBundleMap_.size(); }
    // Every package `abName` depends on, directly or not (the manifest's view; empty if unknown).
    std::vector<std::string> GetAllDependencies(const std::string& abName) const;

    // How files of a type are read from a package; text and object templates are built in.
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, engine::Resources::Loader loader) {
        RegisterLoader(typeid(T), std::move(extensions), std::move(loader));
    }
    void RegisterLoader(std::type_index type, std::vector<std::string> extensions, engine::Resources::Loader loader);

private:
    friend class SingletonBase<AssetBundleTools>;
    AssetBundleTools();

    std::shared_ptr<engine::Asset> Fetch(const std::string& abPath, const std::string& abName, std::string_view resName,
                                         std::type_index type);
    std::shared_ptr<engine::Asset> LoadFrom(AssetPackage& package, std::string_view resName, std::type_index type);
    LoadedObject AsLoaded(std::shared_ptr<engine::Asset> asset, std::type_index type, std::string_view resName);
    bool OpenMain(const std::string& abPath);
    AssetPackage* Open(const std::string& abPath, const std::string& name);

    // The load in the background: the asset is read when the world next advances async work.
    class Request final : public engine::AsyncOperation {
    public:
        std::function<std::shared_ptr<engine::Asset>()> work;
        std::shared_ptr<engine::Asset> asset;
        void Advance(engine::World&) override {
            if (work) asset = work();
            Finish();
        }
    };
    // Static, and reaching the tools through Instance() when they run: a routine may outlive a
    // reset in tests, and a stopped routine must leave nothing behind that points into it.
    static engine::Routine UntypedRoutine(std::string abPath, std::string abName, std::string resName, std::type_index type,
                                   bool anyType, engine::Delegate<void(LoadedObject)> callback);
    template <class T>
    static engine::Routine TypedRoutine(std::string abPath, std::string abName, std::string resName,
                                 engine::Delegate<void(LoadResult<T>)> callback) {
        using AssetType = std::conditional_t<IsSceneType<T>, engine::TemplateAsset, T>;
        auto request = std::make_shared<Request>();
        request->work = [abPath, abName, resName] {
            return Instance().Fetch(abPath, abName, resName, typeid(AssetType));
        };
        engine::World::Current().AddAsync(request);
        co_await request;
        const std::shared_ptr<engine::Asset> asset = request->asset;
        LoadResult<T> result{};
        if (asset) {
            if constexpr (IsSceneType<T>) {
                if (callback.alive())
                    result = ResourceLoadTools::InstanceAs<T>(static_cast<const engine::TemplateAsset&>(*asset), resName);
            } else {
                result = std::static_pointer_cast<T>(asset);
            }
        }
        callback(result);
    }

    struct LoaderEntry {
        std::type_index type;
        std::vector<std::string> extensions;
        engine::Resources::Loader load;
    };
    std::vector<LoaderEntry> loaders_;  // registration order is the order an untyped load tries
    std::string streamingAssetsPath_;
    std::map<std::string, std::unique_ptr<AssetPackage>> assetBundleMap_;
    std::unique_ptr<AssetPackage> mainAssetBundle_;
    std::map<std::string, std::vector<std::string>> mainManifest_;  // package → direct dependencies
};

}  // namespace net::quillfen
