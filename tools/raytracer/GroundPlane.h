#pragma once

#include "Shape.h"

namespace raytracer {

// The endless horizontal ground at y = 0, seen from above.
class GroundPlane : public Shape {
public:
    explicit GroundPlane(const Material* material) : Shape(material) {}

    bool Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const override;
};

}  // namespace raytracer
