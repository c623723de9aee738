/*
 * Colours for the distant parts of the garden scene: fields, mountains, a lighthouse, a balloon
 * and its basket. Each function maps one surface point to an RGB albedo using the noise helpers
 * with fixed seeds, so a point always gets the same colour. Fields and Mountain work in world
 * position at scales of tens to hundreds of metres. The others use the object's local frame, so
 * their patterns move with the object.
 */
#include "GardenTextures.h"

#include "Noise.h"

#include <cmath>
#include <numbers>

namespace photographs {

using namespace raytracer;

Vec3 Fields(const SurfacePoint& point)
{
    // A patchwork of fields bounded by hedgerows, seen from far off.
    const Vec3 p = point.position;
    // Shifting the sample point by noise scaled by 20 in x and z bends the cell borders, so fields
    // are not straight-edged polygons.
    const Vec3 warped = p + Vec3{Fbm(p * 0.01, 2, 81u) * 20.0, 0.0, Fbm(p * 0.01, 2, 82u) * 20.0};
    // Cells are stretched by 45 in x and 30 in z, and y is dropped, so each field depends on
    // ground position alone.
    const CellSample cell = CellNoise(Vec3{warped.x / 45.0, 0.0, warped.z / 30.0}, 83u);
    static const Vec3 crops[6] = {Rgb(120, 150, 60), Rgb(204, 190, 76), Rgb(150, 116, 72),
                                  Rgb(88, 130, 54),  Rgb(170, 170, 90), Rgb(110, 140, 84)};
    // The cell id picks one of six crops. Index 2, the brown one, is treated as ploughed.
    Vec3 colour = crops[cell.cellId % 6u];
    if (cell.cellId % 6u == 2u) {
        // Ploughed: furrows.
        const double furrow = std::sin((p.x * 0.6 + p.z * 0.8) * 3.0);
        colour = colour * (0.85 + 0.15 * furrow);
    }
    colour = colour * (0.82 + 0.2 * Fbm(p * 0.15, 4, 84u));
    // second minus nearest is small near a border between two cells. Below 0.02 the colour is
    // fully hedge; above 0.06 there is no hedge.
    const double hedge = 1.0 - SmoothStep(0.02, 0.06, cell.second - cell.nearest);
    colour = Mix(colour, Rgb(40, 70, 32), hedge);
    // Copses of trees dotted about.
    const double wood = SmoothStep(0.45, 0.6, Fbm(p * 0.02, 3, 85u));
    return Mix(colour, Rgb(42, 78, 40) * (0.7 + 0.4 * Fbm(p * 0.6, 2, 86u)), wood);
}

Vec3 Mountain(const SurfacePoint& point)
{
    const Vec3 p = point.position;
    const double rock = Fbm(p * 0.004, 6, 87u);
    Vec3 colour = Mix(Rgb(104, 100, 96), Rgb(150, 140, 128), 0.5 + 0.5 * rock);
    const double gullies = Turbulence(Vec3{p.x * 0.01, p.y * 0.003, p.z * 0.01}, 5, 88u);
    colour = colour * (0.7 + 0.4 * gullies);
    // Snow lies above a ragged line and on gentle slopes.
    const double snowLine = 430.0 + 120.0 * Fbm(p * 0.003, 4, 89u);
    // Snow needs two things: height above the noisy line, blended over 80 m, and a fairly flat
    // surface. A normal.y, nudged by the gullies, of 0.6 or more gives full snow.
    const double snow = SmoothStep(snowLine - 40.0, snowLine + 40.0, p.y) * SmoothStep(0.25, 0.6, point.normal.y + 0.3 * gullies);
    colour = Mix(colour, Rgb(242, 244, 248), snow);
    // Forest on the lower slopes.
    const double forest = 1.0 - SmoothStep(120.0, 220.0, p.y + 80.0 * rock);
    return Mix(colour, Rgb(44, 70, 48) * (0.8 + 0.3 * gullies), forest);
}

Vec3 LighthouseBands(const SurfacePoint& point)
{
    const Vec3 p = point.local;
    // Bands are 2.4 m tall and alternate, with y from 0 to 2.4 falling in a red band.
    const bool red = static_cast<int>(std::floor(p.y / 2.4)) % 2 == 0;
    Vec3 colour = red ? Rgb(196, 44, 40) : Rgb(240, 236, 226);
    const double course = std::fmod(p.y, 0.3);
    if (course < 0.03)
        colour = colour * 0.85;
    return colour * (0.88 + 0.14 * Fbm(p * 3.0, 3, 91u));
}

Vec3 BalloonGores(const SurfacePoint& point)
{
    const Vec3 n = Normalize(point.local);
    // atan2 divided by 2 pi, plus 0.5, maps longitude to 0..1. This range is split into 12 gores
    // that cycle through four colours, so each colour appears three times.
    const double longitude = std::atan2(n.z, n.x) / (2.0 * std::numbers::pi) + 0.5;
    const int gore = static_cast<int>(std::floor(longitude * 12.0));
    static const Vec3 colours[4] = {Rgb(230, 60, 48), Rgb(250, 200, 40), Rgb(40, 90, 190), Rgb(246, 242, 232)};
    Vec3 colour = colours[gore % 4];
    if (std::abs(n.y) < 0.12)
        colour = Rgb(40, 40, 48);  // a band round the widest part
    if (std::abs(n.y + 0.4) < 0.06)
        colour = Rgb(250, 250, 245);
    return colour * (0.9 + 0.1 * Fbm(point.local * 2.0, 2, 92u));
}

Vec3 Wicker(const SurfacePoint& point)
{
    double u = 0.0;
    double v = 0.0;
    FaceCoordinates(point, u, v);
    // The product of two sines gives a checker-like weave of about 19 repeats per unit across the
    // face.
    const double weave = std::sin(u * 120.0) * std::sin(v * 120.0);
    return Rgb(150, 108, 60) * (0.8 + 0.2 * weave);
}

}  // namespace photographs
