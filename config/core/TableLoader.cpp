/*
 * Fetches a table's text and parses it; empty text is logged and ends here, before the parser
 * runs.
 */
#include "config/core/TableLoader.h"

#include "framework/resources/ResourceLoadTools.h"

std::optional<nlohmann::json> TableLoader::ReadDocument(std::string_view path) {
    const std::string text = net::quillfen::ResourceLoadTools::Instance().ReadResourceFile(path);
    if (text.empty()) {
        engine::Log::Error(std::string(path) + ": 表格文件缺失或为空; 表格为空");
        return std::nullopt;
    }
    return engine::json::Parse(text, path);
}
