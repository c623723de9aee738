/*
 * Intersects an upright solid cone: a base disc at baseCentre and an apex height_ above it. The
 * mantle quadratic and the base plane are each solved, and the nearer valid hit wins. The bounding
 * sphere is centred at mid-height with radius hypot(r, h/2), which reaches both the base rim and
 * the apex.
 */
#include "VerticalCone.h"

#include <algorithm>
#include <cmath>

namespace raytracer {

VerticalCone::VerticalCone(Vec3 baseCentre, double radius, double height, const Material* material)
    : Shape(material), base_(baseCentre), radius_(radius), height_(height)
{
    SetBound(baseCentre + Vec3{0.0, height * 0.5, 0.0}, std::hypot(radius, height * 0.5));
}

bool VerticalCone::Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const
{
    // Points on the mantle satisfy x^2 + z^2 = (k (h - y))^2 with k = r / h.
    const Vec3 o = ray.origin - base_;
    const Vec3 d = ray.direction;
    const double k = radius_ / height_;
    const double k2 = k * k;
    const double oy = height_ - o.y;  // height measured down from the apex
    // These are the coefficients of a·t² + 2b·t + c = 0; b is half the linear coefficient. That is
    // why the discriminant is b² - a·c and the roots are (-b ± root)/a.
    const double a = d.x * d.x + d.z * d.z - k2 * d.y * d.y;
    const double b = o.x * d.x + o.z * d.z + k2 * oy * d.y;
    const double c = o.x * o.x + o.z * o.z - k2 * oy * oy;
    double bestT = tMax;
    Vec3 bestNormal{};
    // a is near zero when the ray runs parallel to a line of the mantle. The quadratic then has no
    // usable form.
    if (std::abs(a) > 1e-14) {
        const double discriminant = b * b - a * c;
        if (discriminant >= 0.0) {
            const double root = std::sqrt(discriminant);
            double t0 = (-b - root) / a;
            double t1 = (-b + root) / a;
            if (t0 > t1)
                std::swap(t0, t1);
            // Because t0 ≤ t1, the first root that passes is the nearer one. The height test
            // rejects the mirrored cone above the apex.
            for (const double t : {t0, t1}) {
                const double y = o.y + d.y * t;
                if (t > tMin && t < bestT && y >= 0.0 && y <= height_) {
                    bestT = t;
                    const double x = o.x + d.x * t;
                    const double z = o.z + d.z * t;
                    const double radial = std::max(std::hypot(x, z), 1e-12);
                    // The outward radial direction plus k upward is the mantle's gradient
                    // direction. Clamping radial avoids dividing by zero on the axis.
                    bestNormal = Normalize(Vec3{x / radial, k, z / radial});
                    break;
                }
            }
        }
    }
    if (std::abs(d.y) > 1e-14) {
        // The base lies in the plane y = 0 relative to base_, and the hit counts only inside the
        // disc of radius_.
        const double t = -o.y / d.y;
        const double x = o.x + d.x * t;
        const double z = o.z + d.z * t;
        if (t > tMin && t < bestT && x * x + z * z <= radius_ * radius_) {
            bestT = t;
            bestNormal = {0.0, -1.0, 0.0};
        }
    }
    if (bestT >= tMax)
        return false;
    hit.distance = bestT;
    hit.position = ray.At(bestT);
    // The cone never rotates, so only the position is made relative to the base, and the local
    // normal equals the world normal.
    hit.local = hit.position - base_;
    hit.normal = bestNormal;
    hit.localNormal = bestNormal;
    hit.material = material();
    return true;
}

}  // namespace raytracer
