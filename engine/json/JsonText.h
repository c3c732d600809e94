#pragma once
// JSON documents as text: parsing that reports where a document is broken (file, line, column)
// instead of throwing, and the typed front door FromText / ToText over the record binding.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonBinding.h"

namespace engine::json {

// Deeper nesting than this is refused: the parser and the value's destructor both recurse.
inline constexpr int kMaxDepth = 256;

struct TextPosition {
    int line = 1;    // 1-based
    int column = 1;  // 1-based, in characters (UTF-8 code points)
};
// The line and column of byte `offset` of `text` (clamped to the text).
TextPosition PositionOf(std::string_view text, size_t offset);

// Parses a whole document. A broken one yields nothing and one error line
// "<source>: JSON syntax error at line L, column C: <reason>". A UTF-8 byte-order mark is skipped.
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);

// Reads a document into T (a record, a std::vector of records, ...). Nothing when the text does
// not parse or its top level is not the shape T needs; bad members inside are reported and keep
// their defaults, as Read() does.
template <class T>
std::optional<T> FromText(std::string_view text, std::string_view source) {
    try {
        auto document = Parse(text, source);
        if (!document) return std::nullopt;
        const bool wantsArray = detail::IsVector<T>::value;
        const bool wantsObject = Record<T> || detail::IsMap<T>::value;
        if ((wantsArray && !document->is_array()) || (wantsObject && !document->is_object())) {
            Log::Error(std::string(source) + ": expected " + (wantsArray ? "an array" : "an object") +
                       " at the top of the document, got " + KindName(*document));
            return std::nullopt;
        }
        T value{};
        ReadContext ctx(source);
        ReadValue(*document, value, ctx);
        return value;
    } catch (const std::exception& e) {
        Log::Error(std::string(source) + ": cannot be read: " + e.what());
        return std::nullopt;
    }
}

// `indent` < 0: one compact line. Text that is not valid UTF-8 is written with U+FFFD in its place.
std::string DumpText(const nlohmann::ordered_json& j, int indent = -1);

template <class T>
std::string ToText(const T& value, int indent = -1) {
    return DumpText(ToJson(value), indent);
}

}  // namespace engine::json
