#pragma once

#include "Vec3.h"

#include <cstdint>

// Solid (3D) procedural noise. Textures are functions of a point in space,
// so both cameras see exactly the same surface detail.
namespace raytracer {

// A well-mixed 32-bit hash of a lattice point.
std::uint32_t LatticeHash(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed);
// The same, as a number in [0, 1).
double LatticeUnit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed);
std::int32_t FloorToInt(double v);

// Smooth gradient noise in about [-1, 1], zero at lattice points.
double GradientNoise(Vec3 p, std::uint32_t seed);
// Fractal sum of `octaves` layers of gradient noise, each twice as fine
// and `gain` times as strong as the last; about [-1, 1].
double Fbm(Vec3 p, int octaves, std::uint32_t seed, double gain = 0.5);
// Like Fbm but summing absolute values; in [0, about 1].
double Turbulence(Vec3 p, int octaves, std::uint32_t seed);

// Cellular noise: the distance to the nearest and second nearest of the
// random feature points (one per unit cell), and a hash of the nearest cell.
struct CellSample {
    double nearest = 0.0;
    double second = 0.0;
    std::uint32_t cellId = 0;
};
CellSample CellNoise(Vec3 p, std::uint32_t seed);

double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double v);

}  // namespace raytracer
