#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float radiansPerDegree = pi / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value the fraction `t` of the way from `from` to `to`; `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

/// `value` wrapped into 0..length.
inline float Wrap(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// Runs from 0 up to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Wrap(value, 2 * length) - length);
}

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    return Wrap(to - from + 180, 360) - 180;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// Halves go to the even neighbour; values beyond an int saturate.
inline int RoundToInt(float value) {
    constexpr float largest = 2147483520.0f;
    return static_cast<int>(std::nearbyint(std::clamp(value, -largest, largest)));
}

/// A point or a direction; y is up, and angles are degrees anticlockwise from the x axis.
struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
    }

    float Angle() const { return std::atan2(y, x) / radiansPerDegree; }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero when the vector is too short to have a direction.
    Vec2 Normalized() const {
        constexpr float shortest = 0.00001f;
        const float length = Length();
        return length > shortest ? *this / length : Vec2{};
    }

    /// A quarter turn anticlockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }

    /// Turned by the angle of the unit vector `axis`.
    constexpr Vec2 TurnedBy(Vec2 axis) const { return axis * x + axis.Perpendicular() * y; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}

/// `direction` mirrored off a surface with the unit vector `normal`.
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - 2 * Dot(direction, normal) * normal;
}

/// Stops at `to` instead of passing it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 point) const { return ClosestPoint(point) == point; }

    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    constexpr Vec2 ClosestPoint(Vec2 point) const {
        return {std::max(min.x, std::min(point.x, max.x)), std::max(min.y, std::min(point.y, max.y))};
    }

    constexpr bool operator==(const Rect&) const = default;
};
