#pragma once
// One of the map maker's own files under its folder: a JSON array, one record per line so a
// designer's change diffs cleanly. Reading falls back to the ".bak" when the file is broken (the
// broken file is moved aside, never overwritten); writing is atomic and keeps the previous file
// as ".bak".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/TableLoader.h"
#include "engine/json/JsonText.h"

class WorkingListFile {
public:
    // The text of the usable file (or its backup); nothing when neither exists or is usable.
    static std::optional<std::string> ReadUsable(const std::filesystem::path& file);
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);

    // A name a designer typed, made safe to use inside our folder: plain file names only.
    static bool IsSafeFileName(std::string_view name);
    // True when `path` lies inside `folder` once both are made absolute and normal.
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

    template <class T>
    static std::optional<std::vector<T>> Read(const std::filesystem::path& file) {
        auto text = ReadUsable(file);
        if (!text) return std::nullopt;
        auto document = engine::json::Parse(*text, file.filename().string());
        if (!document) return std::nullopt;
        return TableLoader::RowsOf<T>(*document, file.filename().string());
    }

    template <class T>
    static std::string ToLines(const std::vector<T>& rows) {
        std::string text = "[\n";
        for (size_t n = 0; n < rows.size(); ++n) {
            text += "  " + engine::json::ToText(rows[n], -1);
            text += n + 1 < rows.size() ? ",\n" : "\n";
        }
        return text + "]\n";
    }
};
