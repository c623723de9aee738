/*
 * Gives the wooden and painted props their procedural albedo: each function takes a surface point
 * and returns a colour built from seeded noise, face coordinates and spherical angles. A shared
 * grain helper draws rings around an axis along local x. The beam, the crate planks and the table
 * feed it differently offset points, and BlueCrate paints over the plank colour. Fixed seeds make
 * every texture come out the same on each render.
 */
#include "GardenTextures.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace photographs {

using namespace raytracer;

namespace {

// Growth rings around an axis running along the grain, with knots and pores.
Vec3 Grain(Vec3 p, Vec3 light, Vec3 dark, std::uint32_t seed)
{
    // Warping the ring radius with noise makes the rings wobble instead of forming perfect
    // circles.
    const double warp = Fbm(p * Vec3{1.5, 3.0, 3.0}, 4, seed);
    // Rings are measured from an axis parallel to x through y = -0.7, z = -0.3, at 22 rings per
    // unit of radius.
    const double rings = std::hypot(p.y + 0.7, p.z + 0.3) * 22.0 + warp * 1.1;
    // One full sine period per unit of `rings` gives a value from 0 to 1.
    const double ring = 0.5 + 0.5 * std::sin(rings * 2.0 * std::numbers::pi);
    const double pores = Fbm(p * Vec3{25.0, 120.0, 120.0}, 2, seed + 1u);
    // Fine streaks along the grain, broken up along it.
    const double streaks = GradientNoise(p * Vec3{9.0, 160.0, 160.0}, seed + 2u);
    // Cubing narrows the dark band: a ring value of 0.5 mixes only 0.1 toward dark, and only
    // values near 1 reach 0.8.
    Vec3 colour = Mix(light, dark, std::pow(ring, 3.0) * 0.8);
    return colour * (0.86 + 0.18 * pores + 0.14 * streaks);
}

}  // namespace

Vec3 WoodBeam(const SurfacePoint& point)
{
    // The local x axis runs along the beam.
    return Grain(point.local, Rgb(168, 120, 74), Rgb(104, 66, 38), 61u);
}

Vec3 CratePlanks(const SurfacePoint& point)
{
    double u = 0.0;
    double v = 0.0;
    FaceCoordinates(point, u, v);
    constexpr double plank = 0.1;
    // With 0.1-unit planks, v = 0.23 gives row 2 and across = 0.03.
    const double row = std::floor(v / plank);
    const double across = v - row * plank;
    const std::int32_t id = static_cast<std::int32_t>(row);
    // Shifting the sample point by row keeps neighbouring planks from showing the same grain.
    const Vec3 along{u + row * 1.7, across * 0.4 + row * 0.3, across + LatticeUnit(id, 3, 0, 62u)};
    // The seed cycles through eight grain variants by row.
    Vec3 colour = Grain(along, Rgb(200, 160, 108), Rgb(150, 104, 62), 63u + static_cast<std::uint32_t>(id & 7));
    colour = colour * (0.85 + 0.25 * LatticeUnit(id, 4, 0, 64u));
    // This is the distance to the nearer plank edge. Within 0.006 of either edge the seam is
    // painted dark, which covers 12% of each plank.
    const double gap = std::min(across, plank - across);
    if (gap < 0.006)
        colour = Rgb(52, 36, 24);
    // Nail heads near the ends.
    const double nailU = std::fmod(std::abs(u) + 0.04, 0.2);
    if (std::hypot(nailU - 0.04, across - plank * 0.5) < 0.007)
        colour = Rgb(60, 60, 64);
    return colour;
}

Vec3 TableTop(const SurfacePoint& point)
{
    const Vec3 p = point.local;
    constexpr double slat = 0.07;
    const double row = std::floor(p.z / slat);
    const double across = p.z - row * slat;
    // A seam 0.004 wide on each side of a slat edge returns the dark gap colour straight away.
    if (std::min(across, slat - across) < 0.004)
        return Rgb(40, 30, 22);
    const Vec3 along{p.x, p.y + row * 0.31, across};
    return Grain(along, Rgb(190, 150, 104), Rgb(128, 88, 54), 65u);
}

Vec3 CheckerBall(const SurfacePoint& point)
{
    const Vec3 n = Normalize(point.local);
    // atan2 spans -pi to pi, so longitude runs from 0 to 1.
    const double longitude = std::atan2(n.z, n.x) / (2.0 * std::numbers::pi) + 0.5;
    // Latitude runs from 0 at the top pole to 1 at the bottom. The clamp keeps acos defined when
    // rounding pushes n.y just past ±1.
    const double latitude = std::acos(std::clamp(n.y, -1.0, 1.0)) / std::numbers::pi;
    // The grid is 16 by 8 cells. Adding the two indices and testing parity alternates the colours
    // like a chessboard.
    const int cell = static_cast<int>(std::floor(longitude * 16.0)) + static_cast<int>(std::floor(latitude * 8.0));
    const Vec3 base = cell % 2 == 0 ? Rgb(206, 36, 40) : Rgb(238, 232, 214);
    return base * (0.92 + 0.08 * Fbm(point.local * 40.0, 3, 71u));
}

Vec3 BeachBall(const SurfacePoint& point)
{
    const Vec3 n = Normalize(point.local);
    // Both polar caps above |n.y| = 0.93 are plain white.
    if (std::abs(n.y) > 0.93)
        return Rgb(240, 238, 230);
    const double longitude = std::atan2(n.z, n.x) / (2.0 * std::numbers::pi) + 0.5;
    static const Vec3 colours[6] = {Rgb(226, 48, 40), Rgb(245, 245, 240), Rgb(38, 96, 200),
                                    Rgb(250, 206, 40), Rgb(245, 245, 240), Rgb(40, 160, 80)};
    // The % 6 wraps longitude 1.0, whose floor is 6, back to gore 0.
    const int gore = static_cast<int>(std::floor(longitude * 6.0)) % 6;
    return colours[gore] * (0.94 + 0.06 * Fbm(point.local * 30.0, 2, 72u));
}

Vec3 PaintedIron(const SurfacePoint& point)
{
    // The rust weight climbs from 0 to 1 as the noise goes from 0.35 to 0.7.
    const double rust = SmoothStep(0.35, 0.7, Fbm(point.local * 18.0, 4, 73u));
    const Vec3 paint = Rgb(34, 62, 52) * (0.85 + 0.2 * Fbm(point.local * 60.0, 2, 74u));
    return Mix(paint, Rgb(120, 64, 34), rust);
}

Vec3 BlueCrate(const SurfacePoint& point)
{
    double u = 0.0;
    double v = 0.0;
    FaceCoordinates(point, u, v);
    // Painted boards with the paint worn through to the wood in places.
    const Vec3 wood = CratePlanks(point);
    const double wear = SmoothStep(0.25, 0.55, Fbm(point.local * 9.0, 5, 75u));
    // Boards are the same 0.1 height as CratePlanks' planks, so each paint shade lines up with one
    // plank.
    const double board = std::floor(v / 0.1);
    const Vec3 paint = Mix(Rgb(46, 94, 160), Rgb(66, 124, 186), LatticeUnit(static_cast<std::int32_t>(board), 0, 0, 76u));
    // Wear 0 keeps the paint and wear 1 shows the wood beneath.
    return Mix(paint * (0.9 + 0.1 * Fbm(point.local * 50.0, 2, 77u)), wood, wear);
}

Vec3 Orange(const SurfacePoint& point)
{
    const double dimples = CellNoise(point.local * 260.0, 78u).nearest;
    return Rgb(236, 128, 28) * (0.85 + 0.2 * dimples);
}

Vec3 Apple(const SurfacePoint& point)
{
    const Vec3 n = Normalize(point.local);
    // Sampling noise on longitude times 8 and height stretches the streaks from pole to pole.
    const double streaks = Fbm(Vec3{std::atan2(n.z, n.x) * 8.0, n.y * 2.0, 0.0}, 3, 79u);
    // The n.x term biases the red toward the +x side.
    return Mix(Rgb(170, 196, 60), Rgb(176, 32, 30), SmoothStep(-0.4, 0.5, streaks + n.x * 0.6));
}

}  // namespace photographs
