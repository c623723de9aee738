#pragma once

#include "Vec3.h"

namespace raytracer {

// Light shared by the whole scene: one sun and the sky around it.
struct Lighting {
    Vec3 sunDirection{0.0, 1.0, 0.0};  // unit, towards the sun
    double sunAngularRadius = 0.02;    // radians; gives shadows a soft edge
    Vec3 sunRadiance{3.0, 2.9, 2.7};
    Vec3 skyRadiance{0.5, 0.6, 0.8};
    Vec3 groundBounce{0.12, 0.11, 0.09};
    double ambientOcclusionRange = 0.8;  // metres
    double hazeDistance = 1200.0;        // metres for distant things to fade by 1/e
};

}  // namespace raytracer
