/*
 * Intersects rays with an axis-aligned ellipsoid. It scales space so the ellipsoid becomes the
 * unit sphere, solves the quadratic there, and maps the hit back. Only positions and directions
 * are scaled, so t is the same parameter along the original ray.
 */
#include "Ellipsoid.h"

#include <algorithm>
#include <cmath>

namespace raytracer {

Ellipsoid::Ellipsoid(Vec3 centre, Vec3 radii, const Material* material)
    : Shape(material), centre_(centre), radii_(radii)
{
    // The bounding sphere uses the largest radius, so it encloses the ellipsoid on every axis.
    SetBound(centre, std::max({radii.x, radii.y, radii.z}));
}

bool Ellipsoid::Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const
{
    // Solve in the frame where the ellipsoid is the unit sphere.
    const Vec3 inverse{1.0 / radii_.x, 1.0 / radii_.y, 1.0 / radii_.z};
    const Vec3 o = (ray.origin - centre_) * inverse;
    const Vec3 d = ray.direction * inverse;
    const double a = Dot(d, d);
    const double b = Dot(o, d);
    const double c = Dot(o, o) - 1.0;
    // This is the half-b form of the quadratic: b is half the usual coefficient, so the
    // discriminant is b squared minus ac and the roots are (-b ± root) / a.
    const double discriminant = b * b - a * c;
    if (discriminant < 0.0)
        return false;
    const double root = std::sqrt(discriminant);
    // The near root is tried first. If it lies outside the range, for example when the origin is
    // inside the ellipsoid, the far root is tried.
    double t = (-b - root) / a;
    if (t <= tMin || t >= tMax) {
        t = (-b + root) / a;
        if (t <= tMin || t >= tMax)
            return false;
    }
    hit.distance = t;
    hit.position = ray.At(t);
    hit.local = hit.position - centre_;
    const Vec3 unit = hit.local * inverse;
    // Dividing by the radii twice gives the gradient (x/a², y/b², z/c²), which is the surface
    // normal. Dividing once would give only the unit sphere's normal.
    hit.normal = Normalize(unit * inverse);
    hit.localNormal = hit.normal;
    hit.material = material();
    return true;
}

}  // namespace raytracer
