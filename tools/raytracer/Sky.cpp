#include "Sky.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace raytracer {

Vec3 Sky::Haze(Vec3 direction) const
{
    const double towardsSun = std::max(0.0, Dot(direction, sunDirection_));
    return Mix(Rgb(178, 196, 214), Rgb(214, 212, 200), towardsSun * towardsSun);
}

Vec3 Sky::Radiance(Vec3 direction) const
{
    const double elevation = std::max(direction.y, 0.0);
    const Vec3 zenith = Rgb(62, 112, 190);
    const Vec3 horizon = Haze(direction);
    Vec3 colour = Mix(horizon, zenith, std::pow(std::min(1.0, elevation * 2.2), 0.6));
    if (direction.y <= 0.004)
        return colour;

    // Clouds lie on a plane high above; project the direction onto it.
    const double scale = 0.55 / std::max(direction.y, 0.02);
    const Vec3 onPlane{direction.x * scale, 0.0, direction.z * scale};
    const double warp = Fbm(onPlane * 0.6, 3, 71u);
    const Vec3 p = onPlane + Vec3{warp * 0.7, 0.0, warp * 0.4};
    const double cumulus = Fbm(p * 1.3, 7, 33u, 0.6);
    const double cover = SmoothStep(-0.05, 0.55, cumulus);
    // Fine streaks everywhere, so clear patches are not a flat blue.
    const double veil = 0.5 + 0.5 * Fbm(Vec3{p.x * 4.0, 0.0, p.z * 9.0}, 5, 91u);
    colour = Mix(colour, Rgb(236, 240, 246), std::pow(veil, 1.5) * 0.5);
    // High, small cloudlets in drifts (altocumulus): texture at a fine scale.
    const CellSample cloudlet = CellNoise(Vec3{p.x * 14.0, 0.0, p.z * 10.0}, 63u);
    const double drift = SmoothStep(-0.3, 0.4, Fbm(p * 0.9 + Vec3{5.0, 0.0, 2.0}, 3, 64u));
    const double puff = SmoothStep(0.75, 0.15, cloudlet.nearest) * drift;
    colour = Mix(colour, Rgb(238, 240, 246), puff * 0.55);
    const double shade = 0.5 + 0.5 * Fbm(p * 3.1 + Vec3{3.0, 0.0, 1.0}, 4, 55u);
    const Vec3 cloud = Mix(Rgb(150, 158, 176), Rgb(255, 253, 248), Clamp01(0.35 + 0.8 * shade));
    // Far clouds thin out into the haze.
    const double fade = SmoothStep(0.0, 0.12, direction.y);
    return Mix(colour, cloud, cover * (0.35 + 0.65 * fade));
}

}  // namespace raytracer
