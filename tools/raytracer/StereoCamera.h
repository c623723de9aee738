#pragma once

#include "Ray.h"
#include "Vec3.h"

namespace raytracer {

enum class Eye { Left, Right };

// Two pinhole cameras with parallel optical axes, side by side: identical
// in everything but a sideways shift of `baseline` metres. Both may be
// tilted down by the same `pitch`; tilting about the baseline keeps the
// pair rectified, so matching points stay on the same picture row.
struct StereoCamera {
    Vec3 centre;             // midway between the two pinholes
    double pitch = 0.0;      // radians, positive looks down
    double focalPixels = 1000.0;
    double baseline = 0.065;  // metres
    int width = 0;
    int height = 0;

    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const { return {1.0, 0.0, 0.0}; }
    Vec3 Pinhole(Eye eye) const;

    // The ray through picture position (x, y), in pixels from the top-left
    // corner of the picture (so pixel centres are at half-integers).
    Ray PrimaryRay(Eye eye, double x, double y) const;

    // How far a point at `depth` metres in front of the cameras appears
    // shifted between the two pictures, in pixels.
    double Disparity(double depth) const { return focalPixels * baseline / depth; }
};

}  // namespace raytracer
