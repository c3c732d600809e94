/*
 * Turns a JSON object of role names and hex strings into a colour table and answers lookups from
 * it. The table is built on the first lookup and kept, so later edits to the file show only after
 * a restart. A bad entry is logged and left out, and its role is then treated as unknown.
 */
#include "ui/island/Palette.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
bool ParseHex(const std::string& s, engine::Color& out) {
    // Six or eight hex digits after the '#': "#FF8000" gives 255, 128, 0 with alpha 255, and a
    // fourth pair sets the alpha.
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)); };
    try {
        out = engine::Color::RGBA8(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
    } catch (...) {
        return false;
    }
    return true;
}
}  // namespace

const std::map<std::string, engine::Color, std::less<>>& Palette::Table() {
    static const auto table = [] {
        std::map<std::string, engine::Color, std::less<>> t;
        const auto text = engine::Resources::Get().ReadText(std::string(kPath));
        // With exceptions turned off, broken JSON comes back as a discarded value, which the
        // is_object test below catches.
        const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!doc.is_object()) {
            engine::Log::Error(std::string("调色板无法读取: ") + kPath);
            return t;
        }
        for (const auto& [k, v] : doc.items()) {
            engine::Color c;
            if (v.is_string() && ParseHex(v.get<std::string>(), c)) t[k] = c;
            else engine::Log::Error("调色板颜色无效: " + k);
        }
        return t;
    }();
    return table;
}

engine::Color Palette::Get(std::string_view role) {
    const auto& t = Table();
    if (auto it = t.find(role); it != t.end()) return it->second;
    engine::Log::Error("调色板没有颜色: " + std::string(role));
    return engine::Color(1, 0, 1, 1);
}
