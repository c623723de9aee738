#pragma once

#include "Material.h"
#include "Ray.h"
#include "SurfacePoint.h"

namespace raytracer {

// A solid that rays can hit. Each shape keeps a bounding sphere so the scene
// can skip it cheaply for rays that pass far away.
class Shape {
public:
    explicit Shape(const Material* material) : material_(material) {}
    virtual ~Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // The nearest hit with tMin < distance < tMax, if any, written to `hit`.
    virtual bool Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const = 0;

    Vec3 boundCentre() const { return boundCentre_; }
    double boundRadius() const { return boundRadius_; }
    const Material* material() const { return material_; }

protected:
    void SetBound(Vec3 centre, double radius)
    {
        boundCentre_ = centre;
        boundRadius_ = radius;
    }

private:
    const Material* material_;
    Vec3 boundCentre_;
    double boundRadius_ = 1e30;
};

}  // namespace raytracer
