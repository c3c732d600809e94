#include "engine/json/JsonText.h"

#include <algorithm>

namespace engine::json {
namespace {
// Finds the first place where brackets nest deeper than kMaxDepth, outside of strings.
std::optional<size_t> TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// nlohmann's message is "[json.exception.parse_error.101] parse error at line 1, column 5: syntax
// error while parsing ..."; keep only the reason, since we report our own position.
std::string Reason(const char* what) {
    std::string_view s(what);
    if (auto at = s.find("column"); at != std::string_view::npos) {
        if (auto colon = s.find(": ", at); colon != std::string_view::npos) s.remove_prefix(colon + 2);
    }
    return std::string(s);
}
}  // namespace

TextPosition PositionOf(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition pos;
    for (size_t i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++pos.line;
            pos.column = 1;
        } else if ((c & 0xC0) != 0x80) {  // count characters, not UTF-8 continuation bytes
            ++pos.column;
        }
    }
    return pos;
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source) {
    auto fail = [&](size_t offset, const std::string& reason) {
        const TextPosition pos = PositionOf(text, offset);
        Log::Error(std::string(source) + ": JSON syntax error at line " + std::to_string(pos.line) + ", column " +
                   std::to_string(pos.column) + ": " + reason);
        return std::nullopt;
    };
    if (auto deep = TooDeep(text)) return fail(*deep, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts the characters read, the offending one included.
        return fail(e.byte > 0 ? e.byte - 1 : 0, Reason(e.what()));
    } catch (const std::exception& e) {
        return fail(0, e.what());
    }
}

std::string DumpText(const nlohmann::ordered_json& j, int indent) {
    return j.dump(indent < 0 ? -1 : indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json
