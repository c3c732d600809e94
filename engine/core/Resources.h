#pragma once
// The resource store: content shipped under assets/, addressed by "/"-separated paths without
// extension ("Json/GameSetting/GameSetting"). The extension tells the kind (docs/resource-store.md):
// text .json/.txt, object templates .prefab, scenes .scene, pictures .png, sounds .wav/.ogg,
// materials .mat. Shared assets are cached by path; templates are instantiated by the caller.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A loaded, shared asset (picture, material, sound clip, text).
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
};

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class Resources {
public:
    static Resources& Get();

    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The file that stores `path` with one of `extensions`, if any.
    std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& extensions) const;

    // The text of a text resource (.json, .txt), or nothing.
    std::optional<std::string> ReadText(std::string_view path) const;

    // Shared assets of type T, loaded once by the loader registered for T and cached by path.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
    }
    std::shared_ptr<Asset> LoadAsset(std::type_index type, std::string_view path);

    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        loaders_[typeid(T)] = {std::move(extensions), std::move(loader)};
    }
    bool HasLoader(std::type_index type) const { return loaders_.count(type) != 0; }

    // Forgets every cached asset (tests; a designer's reload).
    void ClearCache() { cache_.clear(); }

    // The whole content of a file, or nothing if it cannot be read.
    static std::optional<std::string> ReadFileText(const std::filesystem::path& file);

    // A path that would leave the store (empty, absolute, "..", backslashes) names nothing.
    static bool IsSafePath(std::string_view path);

private:
    Resources();

    struct LoaderEntry {
        std::vector<std::string> extensions;
        Loader load;
    };
    std::filesystem::path root_ = "assets";
    std::map<std::type_index, LoaderEntry> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
