/*
 * Colours for lawn, leafy plants and bark. Lawn and the leaf textures sample world positions, so
 * neighbouring objects line up. Bark samples the trunk's local frame around its axis. Foliage and
 * DarkFoliage share one private leaf pattern and differ only in their two colours and seed.
 */
#include "GardenTextures.h"

#include "Noise.h"

#include <cmath>
#include <numbers>

namespace photographs {

using namespace raytracer;

Vec3 Lawn(const SurfacePoint& point)
{
    const Vec3 p = point.position;
    // Mowing stripes, broad patches, then blades and clover.
    const double stripe = std::sin(p.x * std::numbers::pi / 1.4) > 0.0 ? 1.0 : 0.0;
    const double patches = Fbm(p * 0.35, 4, 41u);
    Vec3 grass = Mix(Rgb(86, 128, 46), Rgb(112, 150, 58), stripe);
    grass = Mix(grass, Rgb(138, 142, 62), SmoothStep(0.2, 0.7, patches) * 0.6);
    // Scaling x by 60 and z by 22 stretches the noise, so blades come out longer along z than
    // across it.
    const double blades = Fbm(Vec3{p.x * 60.0, 0.0, p.z * 22.0}, 4, 42u);
    grass = grass * (0.7 + 0.5 * (0.5 + 0.5 * blades));
    const CellSample clover = CellNoise(p * 7.0, 43u);
    // Only cells whose id has its low three bits equal to 0 get a daisy, and only those equal to 1
    // get a dark clover patch. In both cases the mark appears only near the cell's feature point.
    if (clover.nearest < 0.22 && (clover.cellId & 7u) == 0u)
        grass = Mix(grass, Rgb(232, 230, 210), 0.8);  // daisies
    else if (clover.nearest < 0.3 && (clover.cellId & 7u) == 1u)
        grass = grass * 0.72;
    return grass;
}

namespace {

Vec3 Leaves(const SurfacePoint& point, Vec3 light, Vec3 dark, std::uint32_t seed)
{
    // Leaves of two or three centimetres, grouped in sprays that catch the
    // light in the middle and fall into shade at their edges.
    const Vec3 p = point.position;
    const CellSample leaf = CellNoise(p * 38.0, seed);
    // The low eight bits of the cell id give each leaf a fixed shade between dark and light.
    const double hue = static_cast<double>(leaf.cellId & 255u) / 255.0;
    Vec3 colour = Mix(dark, light, hue);
    colour = colour * (0.5 + 0.5 * SmoothStep(0.0, 0.3, leaf.second - leaf.nearest));
    // Seeds seed+1 and seed+2 keep the sprays and their wobble independent of the leaf cells.
    const CellSample spray = CellNoise(p * 4.5 + Vec3{Fbm(p * 2.0, 2, seed + 2u) * 0.3, 0.0, 0.0}, seed + 1u);
    const double inside = 1.0 - SmoothStep(0.15, 0.95, spray.nearest);
    // Darkens the narrow borders between sprays, where second is barely past nearest.
    const double gap = SmoothStep(0.0, 0.12, spray.second - spray.nearest);
    return colour * ((0.35 + 0.8 * inside) * (0.45 + 0.55 * gap));
}

}  // namespace

Vec3 Foliage(const SurfacePoint& point)
{
    return Leaves(point, Rgb(146, 186, 66), Rgb(50, 104, 36), 51u);
}

Vec3 DarkFoliage(const SurfacePoint& point)
{
    return Leaves(point, Rgb(96, 146, 62), Rgb(32, 76, 36), 53u);
}

Vec3 Bark(const SurfacePoint& point)
{
    const Vec3 p = point.local;
    // The angle around the trunk's y axis drives the ridges. Scaled by 6 across and 2.5 along y,
    // they run mostly up the trunk.
    const double angle = std::atan2(p.z, p.x);
    const double ridges = Fbm(Vec3{angle * 6.0, p.y * 2.5, 0.0}, 5, 55u);
    const double fine = Fbm(p * 40.0, 3, 56u);
    return Mix(Rgb(64, 50, 40), Rgb(116, 100, 84), 0.5 + 0.5 * ridges) * (0.85 + 0.2 * fine);
}

}  // namespace photographs
