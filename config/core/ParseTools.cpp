/*
 * Cuts cell text into pieces and turns pieces into ints; Split leaves spaces in its pieces, while
 * ParseInt trims for itself.
 */
#include "config/core/ParseTools.h"

#include <charconv>

std::vector<std::string> ParseTools::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest after the last separator counts even when empty, so "a," gives "a" and "".
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view ParseTools::Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseTools::ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // from_chars accepts a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so the end check rejects "3x"; ec reports overflow.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
