#pragma once

#include "Lighting.h"
#include "Material.h"
#include "Shape.h"
#include "Sky.h"

#include <memory>
#include <vector>

namespace raytracer {

// Everything the cameras can see: shapes, their materials, sun and sky.
class Scene {
public:
    explicit Scene(const Lighting& lighting) : lighting_(lighting), sky_(lighting.sunDirection) {}

    // Materials live as long as the scene; shapes refer to them by address.
    const Material* AddMaterial(Material material);
    void Add(std::unique_ptr<Shape> shape);

    // The nearest surface along the ray, if any.
    bool Trace(const Ray& ray, SurfacePoint& hit) const;
    // Whether anything lies on the ray closer than `maxDistance`.
    bool Occluded(const Ray& ray, double maxDistance) const;

    const Lighting& lighting() const { return lighting_; }
    const Sky& sky() const { return sky_; }

private:
    Lighting lighting_;
    Sky sky_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Shape>> shapes_;
};

}  // namespace raytracer
