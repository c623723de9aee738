#pragma once

#include "Vec3.h"

namespace raytracer {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length

    Vec3 At(double t) const { return origin + direction * t; }
};

}  // namespace raytracer
