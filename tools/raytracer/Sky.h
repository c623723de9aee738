#pragma once

#include "Vec3.h"

namespace raytracer {

// The sky dome: a blue gradient covered with drifting cumulus and thin
// veils, so that every part of it carries some texture.
class Sky {
public:
    explicit Sky(Vec3 sunDirection) : sunDirection_(sunDirection) {}

    // Radiance seen looking along the unit direction `direction`.
    Vec3 Radiance(Vec3 direction) const;
    // The colour that distant things fade into along `direction`.
    Vec3 Haze(Vec3 direction) const;

private:
    Vec3 sunDirection_;
};

}  // namespace raytracer
