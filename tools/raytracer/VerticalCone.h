#pragma once

#include "Shape.h"

namespace raytracer {

// An upright cone with its base disc on `baseCentre` and its apex `height`
// above it. Local frame: origin at the base centre.
class VerticalCone : public Shape {
public:
    VerticalCone(Vec3 baseCentre, double radius, double height, const Material* material);

    bool Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const override;

private:
    Vec3 base_;
    double radius_;
    double height_;
};

}  // namespace raytracer
