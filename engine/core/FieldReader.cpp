/*
 * Reads grouped numbers and colours for component settings, tracks which keys were asked for and
 * logs failed reads. A keyed read in the header parses into a copy of the field, so a helper here
 * may fail halfway without harming the field itself. Describing runs the component's own
 * Deserialize against a reader that records values instead of reading them.
 */
#include "engine/core/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The reader keeps only a reference to its settings, so the describing constructor needs an object
// that outlives it.
const nlohmann::json& EmptySettings() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

FieldReader::FieldReader(nlohmann::ordered_json& describeInto) : FieldReader(EmptySettings(), nullptr, "") {
    describe_ = &describeInto;
}

// Seven significant digits drop the noise of widening: 0.1f as a double is about 0.100000001,
// which comes back as 0.1. NaN and infinities skip the text trip.
double FieldReader::Rounded(float v) {
    if (!std::isfinite(v)) return v;
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json FieldReader::Describe(Component& component) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    FieldReader reader(out);
    component.Deserialize(reader);
    return out;
}

// missingRef_ is cleared before each keyed read and filled only when a path resolves to nothing,
// which tells a missing object from other failures.
void FieldReader::Warn(std::string_view key) const {
    if (!missingRef_.empty()) {
        Log::Error(where_ + ": 字段 \"" + std::string(key) + "\" 引用的对象不存在: " + missingRef_);
        return;
    }
    Log::Error(where_ + ": 字段 \"" + std::string(key) + "\" 的值无法读取, 保留默认值");
}

void FieldReader::MarkRead(std::string_view key) const {
    for (const auto& k : readKeys_)
        if (k == key) return;
    readKeys_.emplace_back(key);
}

std::vector<std::string> FieldReader::UnreadKeys(std::initializer_list<std::string_view> reserved) const {
    std::vector<std::string> out;
    if (readsEverything_ || !settings_.is_object()) return out;
    for (const auto& [key, value] : settings_.items()) {
        bool known = std::find(readKeys_.begin(), readKeys_.end(), key) != readKeys_.end();
        for (auto r : reserved) known = known || key == r;
        if (!known) out.push_back(key);
    }
    return out;
}

// An array must hold exactly n numbers, while an object may carry extra keys; n must not exceed
// the four names.
bool FieldReader::Floats(const nlohmann::json& v, float* out, size_t n) {
    if (v.is_array()) {
        if (v.size() != n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < n; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end() || !it->is_number()) return false;
            out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

bool ParseHexColor(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts opaque for the short form: "#FF8000" has (7 - 1) / 2 = 3 pairs, giving 255,
    // 128, 0 and leaving 255.
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        const int hi = hex(s[1 + 2 * i]), lo = hex(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = hi * 16 + lo;
    }
    out = Color::RGBA8(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
    return true;
}

bool FieldReader::ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return ParseHexColor(v.get<std::string>(), out);
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

}  // namespace engine
