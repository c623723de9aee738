/*
 * Colours for masonry: terrace slabs, brick, marble and terracotta, plus FaceCoordinates, which
 * box-shaped textures use to get flat coordinates on a face. The slab and brick patterns first
 * find which unit a point falls in and how far it lies from that unit's nearest edge. The unit's
 * integer coordinates key per-unit tints through LatticeUnit, and the edge distance blends in
 * mortar. Noise layers with distinct seeds then add grain at several scales.
 */
#include "GardenTextures.h"

#include "Noise.h"

#include <cmath>

namespace photographs {

using namespace raytracer;

void FaceCoordinates(const SurfacePoint& point, double& u, double& v)
{
    const Vec3 n = point.localNormal;
    const Vec3 p = point.local;
    // Picks the dominant axis of the local normal and drops it, keeping the two in-plane
    // coordinates. Ties go to x first, then y. On an x face, u is z and v is y.
    if (std::abs(n.x) >= std::abs(n.y) && std::abs(n.x) >= std::abs(n.z)) {
        u = p.z;
        v = p.y;
    } else if (std::abs(n.y) >= std::abs(n.z)) {
        u = p.x;
        v = p.z;
    } else {
        u = p.x;
        v = p.y;
    }
}

Vec3 TerraceSlabs(const SurfacePoint& point)
{
    // Square sandstone slabs, 60 cm, laid in courses offset by a third.
    constexpr double size = 0.6;
    constexpr double joint = 0.012;
    const Vec3 p = point.position;
    const double course = std::floor(p.z / size);
    // Each course shifts x by a third of a slab, so the joints step along by 0.2 m from one course
    // to the next.
    const double x = p.x + course * size / 3.0;
    const double column = std::floor(x / size);
    const double fx = x - column * size;
    const double fz = p.z - course * size;
    // This is the distance to the closest of the four slab edges. For example, fx 0.1 and fz 0.5
    // give min(0.1, 0.5, 0.5, 0.1) = 0.1.
    const double edge = std::min(std::min(fx, size - fx), std::min(fz, size - fz));
    const std::int32_t ix = static_cast<std::int32_t>(column);
    const std::int32_t iz = static_cast<std::int32_t>(course);
    // The lookup is keyed on the integer slab coordinates, so every point in one slab gets the
    // same tint. The third argument and the seed keep it apart from the second lookup below.
    const double tint = LatticeUnit(ix, iz, 0, 11u);
    Vec3 stone = Mix(Rgb(198, 176, 142), Rgb(168, 150, 128), tint);
    stone = Mix(stone, Rgb(186, 160, 120), LatticeUnit(ix, iz, 1, 12u) * 0.6);
    // Sandstone: layered grain, blotches, weathered pits and lichen spots.
    const double grain = Fbm(p * Vec3{14.0, 14.0, 14.0} + Vec3{tint * 31.0, 0.0, 0.0}, 5, 13u);
    const double blotch = Fbm(p * 2.5 + Vec3{tint * 10.0, 0.0, 0.0}, 4, 14u);
    const double bedding = std::sin((p.x * 0.8 + p.z * 0.6) * 40.0 + 6.0 * Fbm(p * 4.0, 3, 18u));
    const double sand = GradientNoise(p * 170.0, 20u);
    stone = stone * (0.78 + 0.34 * grain + 0.16 * blotch + 0.06 * bedding + 0.2 * sand);
    const CellSample pits = CellNoise(p * 22.0, 15u);
    // Pits appear only in cells whose id has its low two bits clear, and only near the feature
    // point.
    if (pits.nearest < 0.18 && (pits.cellId & 3u) == 0u)
        stone = stone * 0.72;
    // Sand grains of a few millimetres, each a little lighter or darker.
    const CellSample grit = CellNoise(p * 55.0, 27u);
    const double grain01 = static_cast<double>(grit.cellId & 255u) / 255.0;
    stone = stone * (0.84 + 0.3 * grain01 * SmoothStep(0.0, 0.2, grit.second - grit.nearest));
    const CellSample lichen = CellNoise(p * 6.0, 19u);
    if (lichen.nearest < 0.22 && (lichen.cellId & 7u) == 0u)
        stone = Mix(stone, Rgb(214, 206, 168), 0.7);
    const Vec3 mortar = Rgb(96, 90, 80) * (0.85 + 0.3 * GradientNoise(p * 60.0, 16u));
    // The colour is full mortar where the edge distance is under 6 mm and has no mortar past 12
    // mm.
    const double inJoint = 1.0 - SmoothStep(joint * 0.5, joint, edge);
    // Moss creeps along some joints.
    const double moss = SmoothStep(0.2, 0.6, Fbm(p * 1.7, 3, 17u)) * (1.0 - SmoothStep(joint, 0.05, edge));
    Vec3 colour = Mix(stone, mortar, inJoint);
    return Mix(colour, Rgb(92, 110, 52), moss * 0.6);
}

Vec3 Brickwork(const SurfacePoint& point)
{
    // Red bricks in running bond with pale lime mortar.
    constexpr double length = 0.23;
    constexpr double course = 0.076;
    constexpr double joint = 0.011;
    double u = 0.0;
    double v = 0.0;
    FaceCoordinates(point, u, v);
    const double row = std::floor(v / course);
    // Odd rows shift by half a brick for running bond. For example, u = 0.1 in row 1 becomes
    // 0.215, which is column 0 with fu = 0.215.
    const double shifted = u + (static_cast<std::int64_t>(row) % 2 == 0 ? 0.0 : length * 0.5);
    const double column = std::floor(shifted / length);
    const double fu = shifted - column * length;
    const double fv = v - row * course;
    const double edge = std::min(std::min(fu, length - fu), std::min(fv, course - fv));
    const std::int32_t ix = static_cast<std::int32_t>(column);
    const std::int32_t iy = static_cast<std::int32_t>(row);
    const double tint = LatticeUnit(ix, iy, 7, 21u);
    Vec3 brick = Mix(Rgb(158, 64, 42), Rgb(120, 48, 36), tint);
    // These lookups are independent. The pale test runs last, so a brick that passes both tests
    // ends up pale.
    if (LatticeUnit(ix, iy, 8, 22u) > 0.85)
        brick = Rgb(90, 44, 38);  // an over-fired brick
    if (LatticeUnit(ix, iy, 9, 23u) < 0.12)
        brick = Rgb(176, 98, 66);  // a pale one
    const Vec3 p = point.position;
    brick = brick * (0.82 + 0.18 * Fbm(p * 45.0, 3, 24u) + 0.12 * Fbm(p * 6.0, 2, 25u));
    const Vec3 mortar = Rgb(196, 188, 172) * (0.85 + 0.15 * GradientNoise(p * 80.0, 26u));
    // Mortar shows fully where the edge distance is below about 5 mm and disappears past about 6.6
    // mm.
    return Mix(brick, mortar, 1.0 - SmoothStep(joint * 0.45, joint * 0.6, edge));
}

Vec3 Marble(const SurfacePoint& point)
{
    const Vec3 p = point.local * 7.0;
    const double veins = std::sin(p.x * 1.3 + p.y * 0.7 + 6.0 * Turbulence(p * 0.6, 5, 31u));
    // 1 minus the absolute sine peaks at 1 where the sine crosses zero. The sixth power narrows
    // those peaks into thin veins.
    const double vein = std::pow(1.0 - std::abs(veins), 6.0);
    const Vec3 base = Mix(Rgb(236, 232, 224), Rgb(186, 186, 196), 0.5 + 0.5 * Fbm(p * 0.8, 4, 32u));
    const double crystals = 0.9 + 0.1 * GradientNoise(p * 9.0, 33u) + 0.06 * GradientNoise(p * 25.0, 34u);
    return Mix(base * crystals, Rgb(70, 78, 96), vein * 0.8);
}

Vec3 Terracotta(const SurfacePoint& point)
{
    const Vec3 p = point.local;
    // A darker ring 12 mm tall appears every 8 cm up the pot. It is measured on the absolute value
    // of y, so the rings mirror about y = 0.
    const double rim = std::fmod(std::abs(p.y), 0.08) < 0.012 ? 0.82 : 1.0;
    const double clay = 0.8 + 0.25 * Fbm(p * 30.0, 4, 35u) + 0.2 * Fbm(p * 6.0, 3, 36u) + 0.12 * GradientNoise(p * 160.0, 37u);
    // Lime bloom and dark damp patches weathered into the clay.
    const CellSample spots = CellNoise(p * 40.0, 38u);
    const double spot = SmoothStep(0.35, 0.1, spots.nearest);
    Vec3 colour = Rgb(182, 92, 56) * (clay * rim);
    // The low two bits of the cell id choose the weathering: 0 gives pale lime bloom, 1 gives a
    // dark damp patch, and other values leave the clay as it is.
    if ((spots.cellId & 3u) == 0u)
        colour = Mix(colour, Rgb(222, 206, 180), spot * 0.7);
    else if ((spots.cellId & 3u) == 1u)
        colour = colour * (1.0 - 0.4 * spot);
    return colour;
}

}  // namespace photographs
