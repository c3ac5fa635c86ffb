/*
 * Small value types for points, colours and rectangles, with the arithmetic that works on them.
 * Nothing here keeps state: functions return new values, and only += and -= change their object.
 * Angles are passed in degrees, and y grows upwards.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;

/// A 64-bit value held to the int range: counts and sums stop at the limits, never wrap.
constexpr int SaturateToInt(std::int64_t v) {
    // The limits are compared in 64 bits, before the cast, because a cast value could already have
    // lost its upper bits.
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}
constexpr int AddSaturated(int a, int b) {
    // Widening `a` first makes the sum 64-bit, so INT_MAX + 1 is computed exactly and then held at
    // INT_MAX.
    return SaturateToInt(static_cast<std::int64_t>(a) + b);
}

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so callers must rule out zero to get finite components.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares exactly, without a tolerance: points reached by different float calculations may
    // differ in the last bit.
    constexpr bool operator==(const Vector2&) const = default;

    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Left implicit so that a Vector2 can be passed where a Vector3 is expected; z becomes 0, and
    // XY() drops it again.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: mirrors 2D into 3D

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// An RGBA colour with channels in [0, 1].
struct Color {
    // A default colour is opaque white. The range is a convention that no constructor enforces.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// An axis-aligned rectangle given by its lower-left corner and size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // All four edges count as inside, so rectangles that touch both contain a point on their
    // shared edge. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Lerp(float a, float b, float t) {
    // `t` is not clamped: Lerp(0, 10, 1.5) is 15. Callers that need to stay between the ends must
    // limit `t` themselves.
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    // Alpha is blended like the other channels, and a `t` outside 0 to 1 can push channels out of
    // range.
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// An angle in degrees brought into [0, 360).
inline float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the full turn added to become
    // 270.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when the turn is added; this
    // brings it to 0 and keeps the upper bound exclusive.
    if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

/// Rotates a point about the origin by an angle in degrees (counter-clockwise, y up).
inline Vector2 Rotate(Vector2 p, float degrees) {
    // An unrotated point comes back unchanged and skips the trigonometry.
    if (degrees == 0.0f)
        return p;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace Engine
