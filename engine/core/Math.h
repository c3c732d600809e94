/*
 * Small value types for geometry, colour and screen areas, with their arithmetic inline and no
 * shared state. Rotation follows one path: degrees become axis quaternions, products combine them,
 * and the result turns vectors or is read back as angles. The quaternion operations expect unit
 * length and do not renormalise, so long chains of products can drift. The interpolation helpers
 * here do not clamp their factor; a value outside 0 to 1 extrapolates.
 */
#pragma once
// Vectors, quaternions and colours. The world is y-up and left-handed (x right, z forward); Euler
// angles are in degrees and apply as z, then x, then y, so a designer's numbers read as expected.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Counts kept as 64 bits in saves but shown or stored as int saturate instead of wrapping.
constexpr int SaturateToInt(int64_t n) {
    // The clamp has to happen in 64 bits, before the cast: 3000000000 becomes 2147483647, where
    // casting first would wrap to a negative number.
    return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(Up, Forward) gives Right, and swapping the arguments negates the
    // result.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // A vector too short to have a dependable direction yields zero instead of a division by
    // almost nothing, so callers can get a result whose length is not 1.
    Vec3 Normalized() const { const float l = Length(); return l > 1e-6f ? *this / l : Vec3{}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves in a straight line by at most maxStep and lands exactly on the target instead of
    // overshooting. From (0,0,0) to (10,0,0) with step 3 gives (3,0,0); with step 12 it gives
    // (10,0,0).
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
        const Vec3 d = to - from;
        const float l = d.Length();
        // The second test keeps d / l from dividing by zero when the points coincide and maxStep
        // is negative.
        return l <= maxStep || l < 1e-6f ? to : from + d / l * maxStep;
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};
// Compares the squared distance with the squared tolerance, which spares a square root. The
// tolerance is a radius around the point, not a limit per component.
inline bool NearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) { return (a - b).SqrLength() <= eps * eps; }

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        const Vec3 a = axis.Normalized();
        // A quaternion stores the sine and cosine of half the angle, because the rotation formula
        // applies it twice.
        const float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // z, then x, then y (degrees).
    static Quat Euler(Vec3 e) {
        // Products apply from right to left, so the z rotation stands last to act first.
        return AngleAxis(e.y, Vec3::Up()) * AngleAxis(e.x, Vec3::Right()) * AngleAxis(e.z, Vec3::Forward());
    }
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    // For this rotation order the sine of the x angle can be read directly from the components,
    // and the other two angles follow from atan2.
    Vec3 ToEuler() const {
        // Inverse of Euler() above, angles in [0, 360).
        const float sx = 2.0f * (w * x - y * z);
        float ex, ey, ez;
        // Near x = ±90 degrees, y and z turn about the same axis and only their combination is
        // defined. All of it goes into y: Euler(90, 50, 20) reads back as (90, 30, 0), the same
        // rotation. The branch also keeps asin from getting a value that rounding pushed past 1,
        // which would give NaN.
        if (std::fabs(sx) > 0.99999f) {
            ex = std::copysign(90.0f, sx);
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
            ez = 0;
        } else {
            ex = std::asin(sx) * kRad2Deg;
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
        }
        // fmod keeps the sign of its input, so a negative remainder needs a full turn added: -30
        // becomes 330.
        auto wrap = [](float a) { a = std::fmod(a, 360.0f); return a < 0 ? a + 360.0f : a; };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    // The combined rotation applies q first and then this one; swapping the operands generally
    // gives a different rotation.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v with two cross products instead of building a matrix. For 90 degrees about Up,
    // Forward becomes (0,0,1) + (1,0,0) + (0,0,-1), which is Right.
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Negating the vector part gives the inverse only at unit length, since there is no division
    // by the squared length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    // Compares components exactly, so q and its negation differ here although they describe the
    // same rotation.
    constexpr bool operator==(const Quat&) const = default;
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat Slerp(Quat a, Quat b, float t);
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color RGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The left and top edges (x, y) belong to the rectangle and the far edges do not, so a point
    // on the border of two adjoining rectangles hits just one. With x = 0 and width 10, 0 is
    // inside and 10 is outside; a zero width contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
