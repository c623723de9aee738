/*
 * Intersects rays with a closed upright cylinder. The constructor sets a bounding sphere, and
 * Intersect tests the side wall and then both end caps in a frame centred on the base. It keeps
 * only the nearest hit inside (tMin, tMax) and fills the SurfacePoint only when there is one.
 */
#include "VerticalCylinder.h"

#include <cmath>

namespace raytracer {

VerticalCylinder::VerticalCylinder(Vec3 baseCentre, double radius, double height, const Material* material)
    : Shape(material), base_(baseCentre), radius_(radius), height_(height)
{
    // The bounding sphere sits at mid-height and reaches the base rim, so its radius is hypot(r,
    // h/2): r = 3 and h = 8 give 5.
    SetBound(baseCentre + Vec3{0.0, height * 0.5, 0.0}, std::hypot(radius, height * 0.5));
}

bool VerticalCylinder::Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const
{
    // Only the origin is shifted, so t measures the same distance in the local and the world
    // frame.
    const Vec3 o = ray.origin - base_;
    const Vec3 d = ray.direction;
    // Starting at tMax means a hit counts only if it is strictly nearer than every hit found so
    // far.
    double bestT = tMax;
    Vec3 bestNormal{};
    // The side wall.
    const double a = d.x * d.x + d.z * d.z;
    // When a is near zero the ray runs parallel to the axis and cannot cross the wall, so only the
    // caps can be hit.
    if (a > 1e-14) {
        const double b = o.x * d.x + o.z * d.z;
        const double c = o.x * o.x + o.z * o.z - radius_ * radius_;
        // This is the half-b form of a·t² + 2b·t + c = 0, so the roots are (-b ± √(b² − ac)) / a.
        const double discriminant = b * b - a * c;
        if (discriminant >= 0.0) {
            const double root = std::sqrt(discriminant);
            // The nearer root comes first, so the first root that is accepted is the closest wall
            // hit, and the loop stops there.
            for (const double t : {(-b - root) / a, (-b + root) / a}) {
                const double y = o.y + d.y * t;
                if (t > tMin && t < bestT && y >= 0.0 && y <= height_) {
                    bestT = t;
                    // The wall normal points straight out from the axis through the hit point.
                    bestNormal = Normalize(Vec3{o.x + d.x * t, 0.0, o.z + d.z * t});
                    break;
                }
            }
        }
    }
    // The two caps.
    if (std::abs(d.y) > 1e-14) {
        for (const double capY : {0.0, height_}) {
            const double t = (capY - o.y) / d.y;
            const double x = o.x + d.x * t;
            const double z = o.z + d.z * t;
            // A cap replaces the wall hit only if it is nearer, because it is compared against
            // bestT.
            if (t > tMin && t < bestT && x * x + z * z <= radius_ * radius_) {
                bestT = t;
                bestNormal = {0.0, capY > 0.0 ? 1.0 : -1.0, 0.0};
            }
        }
    }
    if (bestT >= tMax)
        return false;
    hit.distance = bestT;
    hit.position = ray.At(bestT);
    hit.local = hit.position - base_;
    hit.normal = bestNormal;
    hit.localNormal = bestNormal;
    hit.material = material();
    return true;
}

}  // namespace raytracer
