/*
 * Owns the shapes and materials and answers ray queries by a linear scan. A bounding-sphere test
 * runs before each shape's own Intersect. Trace narrows the search range to the nearest hit found
 * so far; Occluded stops at the first hit.
 */
#include "Scene.h"

namespace raytracer {

namespace {

// Whether the ray can come within the bounding sphere between tMin and tMax.
bool MayHit(const Shape& shape, const Ray& ray, double tMin, double tMax)
{
    const Vec3 toCentre = shape.boundCentre() - ray.origin;
    // along is the distance along the ray to the point nearest the sphere's centre.
    const double along = Dot(toCentre, ray.direction);
    const double radius = shape.boundRadius();
    if (along + radius < tMin || along - radius > tMax)
        return false;
    // Pythagoras gives the squared distance from the centre to the ray. For example, a centre 5
    // ahead and 3 aside gives across = 9, so a radius-2 sphere is skipped.
    const double across = Dot(toCentre, toCentre) - along * along;
    return across <= radius * radius;
}

}  // namespace

const Material* Scene::AddMaterial(Material material)
{
    // Holding materials through unique_ptr keeps their addresses stable when the vector grows.
    materials_.push_back(std::make_unique<Material>(std::move(material)));
    return materials_.back().get();
}

void Scene::Add(std::unique_ptr<Shape> shape)
{
    shapes_.push_back(std::move(shape));
}

bool Scene::Trace(const Ray& ray, SurfacePoint& hit) const
{
    constexpr double tMin = 1e-6;
    double nearest = 1e12;
    bool found = false;
    SurfacePoint candidate;
    for (const auto& shape : shapes_) {
        if (!MayHit(*shape, ray, tMin, nearest))
            continue;
        if (shape->Intersect(ray, tMin, nearest, candidate)) {
            // Later shapes are tested only up to this distance, so a hit replaces the current one
            // only when it is closer.
            nearest = candidate.distance;
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Scene::Occluded(const Ray& ray, double maxDistance) const
{
    constexpr double tMin = 1e-6;
    SurfacePoint scratch;
    for (const auto& shape : shapes_) {
        // Any hit suffices, so the order of shapes does not matter here.
        if (MayHit(*shape, ray, tMin, maxDistance) && shape->Intersect(ray, tMin, maxDistance, scratch))
            return true;
    }
    return false;
}

}  // namespace raytracer
