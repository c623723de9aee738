#pragma once

#include "SurfacePoint.h"
#include "Vec3.h"

#include <functional>

namespace raytracer {

// How a surface reflects light: a diffuse colour that may vary over the
// surface, plus an optional sun highlight for varnished or polished things.
struct Material {
    std::function<Vec3(const SurfacePoint&)> albedo;
    double gloss = 0.0;       // strength of the highlight
    double shininess = 32.0;  // Blinn-Phong exponent
};

}  // namespace raytracer
