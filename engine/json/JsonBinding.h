#pragma once
// Binds record classes to JSON by member name. A record lists its members once:
//
//   struct HeroDataItem {
//       int id = 0; std::string HeroName; std::vector<int> skills;
//       template <class V> void Fields(V& v) { v("Id", id); v("HeroName", HeroName); v("skills", skills); }
//   };
//
// The strings are the JSON member names; a field that is not listed is neither read nor written.
// Reading is lenient so that one bad value never costs a whole file: a missing or null member keeps
// the field's default, unknown members are ignored, a member of the wrong type keeps its default and
// is reported (file, path, what was expected). Read() answers false when anything was reported, so a
// table loader can drop just that row.
//
// Supported fields: bool, every integer type (exact to 64 bits, range-checked; a float with an
// integral value is accepted), float/double (from any number), enums (as their number),
// std::string (UTF-8), engine::DateTime (ISO 8601 text), std::optional<T> (null when empty),
// std::vector<T> (nested vectors make grids, written as arrays of rows), std::map<integer, T>
// (an object with decimal keys), std::map<std::string, T>, nlohmann::json (kept as it is) and
// nested records.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/json/ReadContext.h"

namespace engine::json {

namespace detail {
struct AnyVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class J> struct IsBasicJson : std::false_type {};
template <> struct IsBasicJson<nlohmann::json> : std::true_type {};
template <> struct IsBasicJson<nlohmann::ordered_json> : std::true_type {};
}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, detail::AnyVisitor& v) { t.Fields(v); };

// A short name of a JSON value's kind for messages.
template <class J>
const char* KindName(const J& j) {
    if (j.is_number_float()) return "a fraction";
    if (j.is_number()) return "an integer";
    if (j.is_string()) return "text";
    if (j.is_boolean()) return "true/false";
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    if (j.is_null()) return "null";
    return "an odd value";
}

template <class J, class T>
bool ReadValue(const J& j, T& out, ReadContext& ctx);

namespace detail {
template <class J>
bool Mismatch(const J& j, const char* expected, ReadContext& ctx) {
    ctx.Problem(std::string("expected ") + expected + ", got " + KindName(j) + "; the default is kept");
    return false;
}

template <class Int, class J>
bool ReadInteger(const J& j, Int& out, ReadContext& ctx) {
    using L = std::numeric_limits<Int>;
    if (j.is_number_unsigned()) {
        const uint64_t v = j.template get<uint64_t>();
        if (v > static_cast<uint64_t>(L::max())) {
            ctx.Problem("integer " + std::to_string(v) + " is out of range; the default is kept");
            return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const int64_t v = j.template get<int64_t>();
        if constexpr (std::is_unsigned_v<Int>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(L::max())) {
                ctx.Problem("integer " + std::to_string(v) + " is out of range; the default is kept");
                return false;
            }
        } else if (v < static_cast<int64_t>(L::min()) || v > static_cast<int64_t>(L::max())) {
            ctx.Problem("integer " + std::to_string(v) + " is out of range; the default is kept");
            return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Spreadsheet exports write 3 as 3.0; anything with a fraction is a mistake.
        const double d = j.template get<double>();
        const double lo = static_cast<double>(L::min()), hi = std::ldexp(1.0, L::digits);
        if (std::trunc(d) == d && d >= lo && d < hi) {
            out = static_cast<Int>(d);
            return true;
        }
        ctx.Problem("expected an integer, got " + j.dump() + "; the default is kept");
        return false;
    }
    return Mismatch(j, "an integer", ctx);
}

template <class J, class Key>
bool ParseKey(const std::string& text, Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        key = text;
        return true;
    } else {
        const char* end = text.data() + text.size();
        auto [p, ec] = std::from_chars(text.data(), end, key);
        return ec == std::errc() && p == end && !text.empty();
    }
}
}  // namespace detail

// Reads every listed member of a record from an object.
template <class J>
class FieldReader {
public:
    FieldReader(const J& object, ReadContext& ctx) : object_(object), ctx_(ctx) {}
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        ReadContext::Scope scope(ctx_, name);
        if (!ReadValue(*it, field, ctx_)) ok_ = false;
    }
    bool ok() const { return ok_; }

private:
    const J& object_;
    ReadContext& ctx_;
    bool ok_ = true;
};

// Reads `j` into `out`; true when nothing had to be reported. On a type mismatch `out` keeps what
// it held; containers keep the entries that could be read (a bad entry reads as its default).
template <class J, class T>
bool ReadValue(const J& j, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return detail::Mismatch(j, "true/false", ctx);
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(j, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return detail::Mismatch(j, "a number", ctx);
        if (j.is_number_unsigned()) out = static_cast<T>(j.template get<uint64_t>());
        else if (j.is_number_integer()) out = static_cast<T>(j.template get<int64_t>());
        else out = static_cast<T>(j.template get<double>());
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!detail::ReadInteger(j, raw, ctx)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return detail::Mismatch(j, "text", ctx);
        out = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!j.is_string()) return detail::Mismatch(j, "an ISO 8601 date-time", ctx);
        const auto& text = j.template get_ref<const std::string&>();
        if (auto parsed = DateTime::ParseIso8601(text)) {
            out = *parsed;
            return true;
        }
        ctx.Problem("\"" + text + "\" is not an ISO 8601 date-time; the default is kept");
        return false;
    } else if constexpr (detail::IsBasicJson<T>::value) {
        out = T(j);
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        const bool ok = ReadValue(j, value, ctx);
        out = std::move(value);
        return ok;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return detail::Mismatch(j, "an array", ctx);
        T list;
        list.reserve(j.size());
        bool ok = true;
        size_t index = 0;
        for (const auto& element : j) {
            ReadContext::Scope scope(ctx, index++);
            typename T::value_type value{};
            if (!element.is_null() && !ReadValue(element, value, ctx)) ok = false;
            list.push_back(std::move(value));
        }
        out = std::move(list);
        return ok;
    } else if constexpr (detail::IsMap<T>::value) {
        if (!j.is_object()) return detail::Mismatch(j, "an object", ctx);
        T map;
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ReadContext::Scope scope(ctx, std::string_view(it.key()));
            typename T::key_type key{};
            if (!detail::ParseKey<J>(it.key(), key)) {
                ctx.Problem("the key is not an integer; the entry is skipped");
                ok = false;
                continue;
            }
            typename T::mapped_type value{};
            if (!it.value().is_null() && !ReadValue(it.value(), value, ctx)) ok = false;
            map.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(map);
        return ok;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return detail::Mismatch(j, "an object", ctx);
        FieldReader<J> reader(j, ctx);
        out.Fields(reader);
        return reader.ok();
    } else {
        static_assert(sizeof(T) == 0, "engine::json cannot read this field type");
        return false;
    }
}

// Writes every listed member of a record, in the order listed.
template <class J>
class FieldWriter {
public:
    explicit FieldWriter(J& object) : object_(object) {}
    template <class F>
    void operator()(const char* name, const F& field);

private:
    J& object_;
};

template <class J, class T>
void WriteValue(J& j, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>) {
        j = value;
    } else if constexpr (std::is_same_v<T, float>) {
        // Write the shortest text that reads back as the same float: 0.1f is "0.1", not
        // "0.10000000149011612".
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        double shortest = value;
        if (ec == std::errc()) std::from_chars(buffer, end, shortest);
        j = std::isfinite(shortest) ? J(shortest) : J(nullptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        j = std::isfinite(value) ? J(static_cast<double>(value)) : J(nullptr);
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        j = value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        j = value.ToIso8601();
    } else if constexpr (detail::IsBasicJson<T>::value) {
        j = J::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) WriteValue(j, *value);
        else j = nullptr;
    } else if constexpr (detail::IsVector<T>::value) {
        j = J::array();
        for (const auto& element : value) {
            J item;
            WriteValue(item, element);
            j.push_back(std::move(item));
        }
    } else if constexpr (detail::IsMap<T>::value) {
        j = J::object();
        for (const auto& [key, element] : value) {
            J item;
            WriteValue(item, element);
            if constexpr (std::is_same_v<typename T::key_type, std::string>) j[key] = std::move(item);
            else j[std::to_string(key)] = std::move(item);
        }
    } else if constexpr (Record<T>) {
        j = J::object();
        FieldWriter<J> writer(j);
        // Fields() is one member template for reading and writing; the writer only reads the fields.
        const_cast<T&>(value).Fields(writer);
    } else {
        static_assert(sizeof(T) == 0, "engine::json cannot write this field type");
    }
}

template <class J>
template <class F>
void FieldWriter<J>::operator()(const char* name, const F& field) {
    WriteValue(object_[name], field);
}

// Public entry points. Read() reports problems under `source` (a file name) and answers whether
// everything read cleanly; `out` holds what could be read either way.
template <class T>
bool Read(const nlohmann::json& j, T& out, ReadContext& ctx) { return ReadValue(j, out, ctx); }
template <class T>
bool Read(const nlohmann::ordered_json& j, T& out, ReadContext& ctx) { return ReadValue(j, out, ctx); }
template <class T>
bool Read(const nlohmann::json& j, T& out, std::string_view source = "json") {
    ReadContext ctx(source);
    return ReadValue(j, out, ctx);
}
template <class T>
bool Read(const nlohmann::ordered_json& j, T& out, std::string_view source = "json") {
    ReadContext ctx(source);
    return ReadValue(j, out, ctx);
}

// Members come out in the order the record lists them, so saves diff cleanly.
template <class T>
void Write(nlohmann::ordered_json& j, const T& value) { WriteValue(j, value); }
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    nlohmann::ordered_json j;
    WriteValue(j, value);
    return j;
}

}  // namespace engine::json
