#pragma once

#include "Shape.h"

namespace raytracer {

// A closed upright cylinder. Its local frame has the origin at the centre of
// the base disc, so local.y is the height above the base.
class VerticalCylinder : public Shape {
public:
    VerticalCylinder(Vec3 baseCentre, double radius, double height, const Material* material);

    bool Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const override;

private:
    Vec3 base_;
    double radius_;
    double height_;
};

}  // namespace raytracer
