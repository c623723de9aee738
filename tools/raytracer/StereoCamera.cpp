/*
 * Builds both eyes' rays from one shared frame: Forward and Up turn with pitch about the fixed
 * Right axis. The pinholes sit half a baseline to either side of centre.
 */
#include "StereoCamera.h"

#include <cmath>

namespace raytracer {

Vec3 StereoCamera::Forward() const
{
    return {0.0, -std::sin(pitch), std::cos(pitch)};
}

Vec3 StereoCamera::Up() const
{
    return {0.0, std::cos(pitch), std::sin(pitch)};
}

Vec3 StereoCamera::Pinhole(Eye eye) const
{
    const double side = eye == Eye::Left ? -0.5 : 0.5;
    return centre + Right() * (side * baseline);
}

Ray StereoCamera::PrimaryRay(Eye eye, double x, double y) const
{
    // u and v are measured from the picture centre, with v pointing up. For example, y = 0 gives v
    // = height/2.
    const double u = x - width * 0.5;
    const double v = height * 0.5 - y;
    const Vec3 direction = Forward() * focalPixels + Right() * u + Up() * v;
    return {Pinhole(eye), Normalize(direction)};
}

}  // namespace raytracer
