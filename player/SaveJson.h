#pragma once
// Binds saved records to JSON text. A record lists its members once, in file order:
//   template <class V> void Fields(V& v) { v("member", field); ... }
// Reading is lenient so that an old or hand-edited file keeps what it can: a missing member keeps
// the field's default, unknown members are ignored, a member of the wrong type (or a bad list
// element or map key) keeps its default and is reported. Only text that is not JSON at all, or a
// top-level value of the wrong shape, makes the whole file unreadable. Writing is compact, members
// in declaration order, int maps as objects with decimal keys, date-times as ISO 8601 with offset.
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace save_json {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

struct Problems {
    std::vector<std::string> items;
    void Add(std::string_view where, std::string_view what) {
        items.push_back(std::string(where) + ": " + std::string(what));
    }
};

class Reader;
template <class T>
void ReadValue(const Json& j, T& out, std::string_view where, Problems& problems);

class Reader {
public:
    Reader(const Json& object, std::string where, Problems& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}
    template <class T>
    void operator()(const char* name, T& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        ReadValue(*it, field, where_ + "." + name, problems_);
    }

private:
    const Json& object_;
    std::string where_;
    Problems& problems_;
};

class Writer {
public:
    explicit Writer(Json& object) : object_(object) {}
    template <class T>
    void operator()(const char* name, const T& field);

private:
    Json& object_;
};

template <class Int>
bool ParseIntKey(const std::string& key, Int& out) {
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, out);
    return ec == std::errc() && ptr == end && !key.empty();
}

template <class T>
void ReadValue(const Json& j, T& out, std::string_view where, Problems& problems) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) out = j.get<bool>();
        else problems.Add(where, "not true/false");
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadValue(j, raw, where, problems);
        if (j.is_number_integer()) out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        // Integers are taken exactly as written (64-bit counts must not pass through a double).
        bool fits = false;
        if (j.is_number_unsigned()) {
            uint64_t v = j.get<uint64_t>();
            fits = v <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            if (fits) out = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            fits = v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                   (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max()));
            if (fits) out = static_cast<T>(v);
        } else {
            problems.Add(where, "not an integer");
            return;
        }
        if (!fits) problems.Add(where, "integer out of range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) out = j.get<T>();
        else problems.Add(where, "not a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) out = j.get<std::string>();
        else problems.Add(where, "not a text");
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        std::optional<engine::DateTime> parsed;
        if (j.is_string()) parsed = engine::DateTime::ParseIso8601(j.get_ref<const std::string&>());
        if (parsed) {
            out = *parsed;
        } else {
            // An unreadable time counts as "long ago", which makes waits and daily checks due.
            out = engine::DateTime::MinValue();
            problems.Add(where, "not a date-time");
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_array()) {
            problems.Add(where, "not a list");
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& element = j[i];
            std::string at = std::string(where) + "[" + std::to_string(i) + "]";
            if (element.is_null()) {
                problems.Add(at, "empty element skipped");
                continue;
            }
            typename T::value_type value{};
            size_t before = problems.items.size();
            ReadValue(element, value, at, problems);
            // A scalar element of the wrong type is dropped rather than kept as a made-up 0.
            if constexpr (!requires(typename T::value_type& t, Reader& r) { t.Fields(r); }) {
                if (problems.items.size() != before) continue;
            } else {
                if (!element.is_object()) continue;
            }
            out.push_back(std::move(value));
        }
    } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_object()) {
            problems.Add(where, "not an object");
            return;
        }
        using Key = typename T::key_type;
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::string at = std::string(where) + "[" + it.key() + "]";
            Key key{};
            if constexpr (std::is_integral_v<Key>) {
                if (!ParseIntKey(it.key(), key)) {
                    problems.Add(at, "key is not an integer; skipped");
                    continue;
                }
            } else {
                key = it.key();
            }
            typename T::mapped_type value{};
            size_t before = problems.items.size();
            ReadValue(it.value(), value, at, problems);
            if (problems.items.size() != before) continue;
            out[key] = std::move(value);
        }
    } else {
        static_assert(requires(T& t, Reader& r) { t.Fields(r); }, "no JSON form for this type");
        if (!j.is_object()) {
            problems.Add(where, "not an object");
            return;
        }
        Reader reader(j, std::string(where), problems);
        out.Fields(reader);
    }
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return Json(value.ToIso8601());
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(WriteValue(element));
        return array;
    } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [key, mapped] : value) {
            if constexpr (std::is_integral_v<typename T::key_type>) object[std::to_string(key)] = WriteValue(mapped);
            else object[key] = WriteValue(mapped);
        }
        return object;
    } else {
        Json object = Json::object();
        Writer writer(object);
        // Fields() is written once for reading and writing; writing does not change the record.
        const_cast<T&>(value).Fields(writer);
        return object;
    }
}

template <class T>
void Writer::operator()(const char* name, const T& field) {
    object_[name] = WriteValue(field);
}

// Compact JSON text of a record or a list of records.
template <class T>
std::string ToText(const T& value) {
    return WriteValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The record in `text`, or nothing when the text is not JSON or its top level has the wrong
// shape. Member-level damage is repaired with defaults and listed in `problems`.
template <class T>
std::optional<T> FromText(std::string_view text, Problems& problems) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        problems.Add("file", "not valid JSON");
        return std::nullopt;
    }
    constexpr bool isList = IsVector<T>::value;
    if (isList ? !j.is_array() : !j.is_object()) {
        problems.Add("file", isList ? "top level is not a list" : "top level is not an object");
        return std::nullopt;
    }
    T value{};
    ReadValue(j, value, "", problems);
    return value;
}

}  // namespace save_json
