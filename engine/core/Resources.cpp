/*
 * Resolves extensionless paths to files under the root and turns them into shared assets.
 * LoadAsset looks in the cache, then finds the loader for the type, and Find tries that loader's
 * extensions. Only successful loads are cached, so a failed path is tried again on the next
 * request. The key includes the type, so one path can serve several types.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
std::optional<std::string> Resources::ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file yields an empty string, not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

Resources& Resources::Get() {
    static Resources instance;
    return instance;
}

Resources::Resources() {
    RegisterLoader<TextAsset>({".json", ".txt"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        auto text = ReadFileText(file);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(std::move(*text));
    });
}

void Resources::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Cached assets belong to the old root, though holders of a shared_ptr keep theirs.
    cache_.clear();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Checks whole segments, including an empty last one: "a/../b" is refused while "a..b" passes.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    // The first match wins, so ReadText prefers .json over .txt.
    for (const auto& ext : extensions) {
        std::filesystem::path file = root_ / (std::string(path) + ext);
        // With an error code, a file system error counts as no match instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    auto file = Find(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return ReadFileText(*file);
}

std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, std::string_view path) {
    auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        Log::Error("资源类型没有加载器: " + std::string(path));
        return nullptr;
    }
    auto file = Find(path, loader->second.extensions);
    // A missing file gives null without a log line, unlike the other failures here.
    if (!file) return nullptr;
    auto asset = loader->second.load(*file);
    if (!asset) {
        Log::Error("资源无法读取: " + file->string());
        return nullptr;
    }
    asset->path_ = std::string(path);
    cache_[key] = asset;
    return asset;
}

}  // namespace engine
