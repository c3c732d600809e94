#pragma once
// The small text formats inside table cells: "a,b,c", "id,count:id,count", "id:count",
// "id,weight,amount;...". Splitting keeps empty pieces (callers decide what an empty piece means);
// number parsing is strict decimal, so "3x" or "" is not a number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ParseTools {
public:
    static std::vector<std::string> Split(std::string_view text, char separator);
    // A decimal 32-bit integer with optional surrounding spaces, or nothing.
    static std::optional<int> ParseInt(std::string_view text);
    static std::string_view Trim(std::string_view text);
};
