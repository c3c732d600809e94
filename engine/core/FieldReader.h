#pragma once
// Reads one component's settings from a template or scene file: numbers, bools, enums (as
// numbers), texts, vectors ([x, y, z]), colours ([r, g, b, a] in 0..1 or "#RRGGBB[AA]"), lists,
// and references to objects or components in the same file by object path ("." is the file's
// root; "A/B" names children). A setting of the wrong kind is logged and the field keeps its value.
//
// The same `r("key", field)` calls serve two more purposes: the reader remembers which keys were
// asked for, so the template builder can name keys no component knows, and a describing reader
// (Describe) reads nothing and instead records key -> the field's current value, which is what
// the script driver's `tree` shows. While describing, every read returns false.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldReader {
public:
    using Resolver = std::function<GameObject*(std::string_view path)>;
    FieldReader(const nlohmann::json& settings, Resolver resolver, std::string where)
        : settings_(settings), resolver_(std::move(resolver)), where_(std::move(where)) {}

    // key -> current value of every field `component` reads, in its own list's order.
    static nlohmann::ordered_json Describe(Component& component);

    bool Has(std::string_view key) const {
        MarkRead(key);
        return settings_.is_object() && settings_.contains(key);
    }
    const nlohmann::json* Raw(std::string_view key) const {
        if (!Has(key)) return nullptr;
        return &settings_.at(std::string(key));
    }
    // A component that walks its settings itself knows every key there.
    const nlohmann::json& all() const {
        readsEverything_ = true;
        return settings_;
    }
    const std::string& where() const { return where_; }
    GameObject* ResolvePath(std::string_view path) const { return resolver_ ? resolver_(path) : nullptr; }
    bool describing() const { return describe_ != nullptr; }

    // Reads `key` into `field` if present; false when absent or unreadable (field unchanged).
    template <class T>
    bool operator()(std::string_view key, T& field) {
        if (describe_) {
            (*describe_)[std::string(key)] = DescribeValue(field);
            return false;
        }
        const nlohmann::json* v = Raw(key);
        if (!v) return false;
        T value = field;
        missingRef_.clear();
        if (!ReadValue(*v, value)) {
            Warn(key);
            return false;
        }
        field = std::move(value);
        return true;
    }

    // Settings keys that no read asked for, `reserved` (keys the builder itself handles) aside.
    std::vector<std::string> UnreadKeys(std::initializer_list<std::string_view> reserved) const;

private:
    explicit FieldReader(nlohmann::ordered_json& describeInto);
    static double Rounded(float v);  // as a designer would write it, not the float's double expansion
    void Warn(std::string_view key) const;
    void MarkRead(std::string_view key) const;

    template <class T>
    nlohmann::ordered_json DescribeValue(const T& v) const {
        using J = nlohmann::ordered_json;
        if constexpr (std::is_same_v<T, float>) {
            return Rounded(v);
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return v;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int64_t>(v);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return J::array({Rounded(v.x), Rounded(v.y)});
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return J::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)});
        } else if constexpr (std::is_same_v<T, Quat>) {
            const Vec3 e = v.ToEuler();
            return J::array({Rounded(e.x), Rounded(e.y), Rounded(e.z)});
        } else if constexpr (std::is_same_v<T, Color>) {
            return J::array({Rounded(v.r), Rounded(v.g), Rounded(v.b), Rounded(v.a)});
        } else if constexpr (std::is_same_v<T, Rect>) {
            return J::array({Rounded(v.x), Rounded(v.y), Rounded(v.width), Rounded(v.height)});
        } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
            const GameObject* go = v.get();
            return go ? J(go->name()) : J(nullptr);
        } else if constexpr (IsRef<T>::value) {
            const auto* c = v.get();
            return c ? J(c->gameObject().name()) : J(nullptr);
        } else if constexpr (IsVector<T>::value) {
            J list = J::array();
            for (const auto& item : v) list.push_back(DescribeValue(item));
            return list;
        } else {
            return nullptr;
        }
    }

    template <class T>
    bool ReadValue(const nlohmann::json& v, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (!v.is_number_integer()) return false;
            out = static_cast<T>(v.get<int64_t>());
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (!v.is_number_integer()) return false;
            out = static_cast<T>(v.get<int64_t>());
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) return false;
            out = static_cast<T>(v.get<double>());
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return false;
            out = v.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, Vec2>) {
            float a[2];
            if (!Floats(v, a, 2)) return false;
            out = {a[0], a[1]};
            return true;
        } else if constexpr (std::is_same_v<T, Vec3>) {
            float a[3];
            if (!Floats(v, a, 3)) return false;
            out = {a[0], a[1], a[2]};
            return true;
        } else if constexpr (std::is_same_v<T, Quat>) {
            float a[3];
            if (!Floats(v, a, 3)) return false;
            out = Quat::Euler(a[0], a[1], a[2]);
            return true;
        } else if constexpr (std::is_same_v<T, Color>) {
            return ReadColor(v, out);
        } else if constexpr (std::is_same_v<T, Rect>) {
            float a[4];
            if (!Floats(v, a, 4)) return false;
            out = {a[0], a[1], a[2], a[3]};
            return true;
        } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
            if (v.is_null()) { out = nullptr; return true; }
            if (!v.is_string()) return false;
            GameObject* go = ResolvePath(v.get<std::string>());
            if (!go) { missingRef_ = v.get<std::string>(); return false; }
            out = Ref<GameObject>(go);
            return true;
        } else if constexpr (IsRef<T>::value) {
            using C = typename IsRef<T>::type;
            if (v.is_null()) { out = nullptr; return true; }
            if (!v.is_string()) return false;
            GameObject* go = ResolvePath(v.get<std::string>());
            if (!go) { missingRef_ = v.get<std::string>(); return false; }
            C* c = go->GetComponent<C>();
            if (!c) return false;
            out = Ref<C>(c);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array()) return false;
            T list;
            for (const auto& item : v) {
                typename T::value_type element{};
                if (!ReadValue(item, element)) return false;
                list.push_back(std::move(element));
            }
            out = std::move(list);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "FieldReader cannot read this type; read all() yourself");
            return false;
        }
    }
    static bool Floats(const nlohmann::json& v, float* out, size_t n);
    static bool ReadColor(const nlohmann::json& v, Color& out);

    template <class T> struct IsRef : std::false_type {};
    template <class C> struct IsRef<Ref<C>> : std::true_type { using type = C; };
    template <class T> struct IsVector : std::false_type {};
    template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};

    const nlohmann::json& settings_;
    Resolver resolver_;
    std::string where_;
    nlohmann::ordered_json* describe_ = nullptr;
    mutable std::vector<std::string> readKeys_;
    mutable bool readsEverything_ = false;
    std::string missingRef_;
};

// "#RRGGBB" or "#RRGGBBAA" to a colour.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine
