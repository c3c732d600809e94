#pragma once
// Reads a rule table from the resource store. A missing, empty or broken file is one error line
// (the file, and the line and column for a syntax error) and an empty table; a row with a bad
// field is reported and skipped while the other rows load. These messages always reach the log,
// whatever the debug switch says: a designer must see a broken table in a shipped build too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

class TableLoader {
public:
    // The parsed document at `path`, or nothing (already logged).
    static std::optional<nlohmann::json> ReadDocument(std::string_view path);

    // A table file: a JSON array of records.
    template <class T>
    static std::vector<T> LoadList(std::string_view path) {
        auto document = ReadDocument(path);
        if (!document) return {};
        return RowsOf<T>(*document, path);
    }

    // The rows of an already parsed table document.
    template <class T>
    static std::vector<T> RowsOf(const nlohmann::json& document, std::string_view path) {
        std::vector<T> rows;
        if (!document.is_array()) {
            engine::Log::Error(std::string(path) + ": 表格应为 JSON 数组, 实际为" + engine::json::KindName(document) +
                               "; 表格为空");
            return rows;
        }
        rows.reserve(document.size());
        engine::json::ReadContext ctx(path);
        size_t index = 0;
        for (const auto& element : document) {
            T row{};
            bool ok;
            {
                engine::json::ReadContext::Scope scope(ctx, index);
                ok = engine::json::Read(element, row, ctx);
            }
            if (ok) rows.push_back(std::move(row));
            else engine::Log::Error(std::string(path) + ": 第 " + std::to_string(index) + " 行数据有误, 已跳过");
            ++index;
        }
        return rows;
    }

    // A file holding one record (an object). A bad member keeps its default.
    template <class T>
    static std::optional<T> LoadOne(std::string_view path) {
        auto document = ReadDocument(path);
        if (!document) return std::nullopt;
        if (!document->is_object()) {
            engine::Log::Error(std::string(path) + ": 应为 JSON 对象, 实际为" + engine::json::KindName(*document));
            return std::nullopt;
        }
        T value{};
        engine::json::ReadContext ctx(path);
        engine::json::Read(*document, value, ctx);
        return value;
    }
};
