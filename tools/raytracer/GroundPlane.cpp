/*
 * Intersects rays with the plane y = 0, and only from above.
 */
#include "GroundPlane.h"

namespace raytracer {

bool GroundPlane::Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const
{
    // Rays that point upward or run nearly level never reach the ground from above. Rejecting them
    // also avoids dividing by a value near zero.
    if (ray.direction.y >= -1e-12)
        return false;
    const double t = -ray.origin.y / ray.direction.y;
    if (t <= tMin || t >= tMax)
        return false;
    hit.distance = t;
    hit.position = ray.At(t);
    // Forces an exact zero height, removing rounding left by ray.At, so textures and later rays
    // see a point exactly on the plane.
    hit.position.y = 0.0;
    hit.local = hit.position;
    hit.normal = {0.0, 1.0, 0.0};
    hit.localNormal = hit.normal;
    hit.material = material();
    return true;
}

}  // namespace raytracer
