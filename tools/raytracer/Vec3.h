/*
 * Value-type 3-vectors with component-wise arithmetic, used for points, directions and linear
 * colours. Vec3 * Vec3 multiplies component by component, for tinting a colour, and is not a dot
 * product.
 */
#pragma once

#include <cmath>

namespace raytracer {

// A point, direction or linear colour (x, y, z = red, green, blue).
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(double s, Vec3 a) { return a * s; }
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 operator/(Vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) { a = a + b; return a; }

inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// The vector must have nonzero length.
inline Vec3 Normalize(Vec3 a) { return a / Length(a); }
// t = 0 gives a, and t = 1 gives b. Values outside [0, 1] extrapolate.
inline Vec3 Mix(Vec3 a, Vec3 b, double t) { return a * (1.0 - t) + b * t; }
inline Vec3 Grey(double v) { return {v, v, v}; }

// Colours are written down as 8-bit sRGB triples; shading works in linear light.
inline double SrgbToLinear(double c)
{
    // Inverse of the sRGB encoding. Rgb first divides by 255, so 255 maps to 1.0 and 0 maps to 0.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline Vec3 Rgb(int r, int g, int b)
{
    return {SrgbToLinear(r / 255.0), SrgbToLinear(g / 255.0), SrgbToLinear(b / 255.0)};
}

}  // namespace raytracer
