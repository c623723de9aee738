#pragma once

#include "Shape.h"

namespace raytracer {

// A box standing upright, turned by `yaw` radians about the vertical axis.
// Its local frame has the origin at the box's centre.
class OrientedBox : public Shape {
public:
    OrientedBox(Vec3 centre, Vec3 halfSize, double yaw, const Material* material);

    bool Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const override;

private:
    Vec3 ToLocal(Vec3 v) const;
    Vec3 ToWorld(Vec3 v) const;

    Vec3 centre_;
    Vec3 halfSize_;
    double cosYaw_;
    double sinYaw_;
};

}  // namespace raytracer
