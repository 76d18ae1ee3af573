#pragma once
// Small value types shared by the engine and the game.
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const { float l = Length(); return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{}; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Turns a toward b as directions: the angle between them is covered by the fraction t (clamped to 0..1)
    // along the shorter way, and the length goes from a's to b's. Exactly opposite directions turn
    // counter-clockwise; a zero vector on either side leaves only the straight blend.
    static Vec2 Slerp(Vec2 a, Vec2 b, float t)
    {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        const float la = a.Length(), lb = b.Length();
        if (la <= 1e-6f || lb <= 1e-6f)
            return Lerp(a, b, t);
        const float cross = a.x * b.y - a.y * b.x;
        const float dot = a.x * b.x + a.y * b.y;
        float angle = std::atan2(cross, dot); // signed, in [-pi, pi]
        if (cross == 0.0f && dot < 0.0f)
            angle = 3.14159265358979f;
        const float turn = angle * t;
        const float c = std::cos(turn), s = std::sin(turn);
        const float length = la + (lb - la) * t;
        return Vec2{(a.x * c - a.y * s) / la * length, (a.x * s + a.y * c) / la * length};
    }
};

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr Vec2Int() = default;
    constexpr Vec2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2Int&) const = default;
    constexpr auto operator<=>(const Vec2Int&) const = default;
};

// A grid cell: z is always 0 on our grids, kept for the cell arithmetic the wall uses.
struct Vec3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vec3Int() = default;
    constexpr Vec3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3Int operator+(Vec3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3Int operator-(Vec3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vec3Int&) const = default;
    constexpr auto operator<=>(const Vec3Int&) const = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// An integer box: a position and a size, x/y/z. Its cells run from the smaller to the larger of position and
// position + size on each axis, both ends included, so a box of size 0 still holds its position.
struct BoundsInt {
    Vec3Int position;
    Vec3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vec3Int position_, Vec3Int size_) : position(position_), size(size_) {}
    constexpr Vec3Int Min() const
    {
        const Vec3Int e = position + size;
        return {position.x < e.x ? position.x : e.x, position.y < e.y ? position.y : e.y, position.z < e.z ? position.z : e.z};
    }
    constexpr Vec3Int Max() const
    {
        const Vec3Int e = position + size;
        return {position.x > e.x ? position.x : e.x, position.y > e.y ? position.y : e.y, position.z > e.z ? position.z : e.z};
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace engine

template <>
struct std::hash<engine::Vec2Int> {
    size_t operator()(const engine::Vec2Int& v) const noexcept
    {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) | static_cast<std::uint32_t>(v.y));
    }
};
template <>
struct std::hash<engine::Vec3Int> {
    size_t operator()(const engine::Vec3Int& v) const noexcept
    {
        std::uint64_t h = static_cast<std::uint32_t>(v.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(v.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(v.z);
        return static_cast<size_t>(h);
    }
};
