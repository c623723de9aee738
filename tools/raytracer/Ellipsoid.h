#pragma once

#include "Shape.h"

namespace raytracer {

// An axis-aligned ellipsoid; with equal radii, a sphere.
class Ellipsoid : public Shape {
public:
    Ellipsoid(Vec3 centre, Vec3 radii, const Material* material);
    Ellipsoid(Vec3 centre, double radius, const Material* material)
        : Ellipsoid(centre, {radius, radius, radius}, material)
    {
    }

    bool Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const override;

private:
    Vec3 centre_;
    Vec3 radii_;
};

}  // namespace raytracer
