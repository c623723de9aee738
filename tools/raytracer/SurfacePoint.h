#pragma once

#include "Vec3.h"

namespace raytracer {

struct Material;

// Where a ray meets a surface. `local` is the point in the shape's own frame
// (unrotated, relative to its centre or base), so a texture stays glued to
// its object; `position` is the world point for textures that span objects.
struct SurfacePoint {
    double distance = 0.0;
    Vec3 position;
    Vec3 normal;  // unit, facing out of the shape
    Vec3 local;
    Vec3 localNormal;
    const Material* material = nullptr;
};

}  // namespace raytracer
