#pragma once

#include "Scene.h"
#include "StereoCamera.h"

#include <memory>

namespace photographs {

// A terrace under a pergola, looking out over a garden to farmland, hills
// and snowy mountains: things at every distance from two metres to the
// horizon, so that depth can be seen wherever the viewer looks.
std::unique_ptr<raytracer::Scene> BuildGardenScene();

// The pair of cameras, standing on the terrace at eye height. `width` and
// `height` are the picture size; the field of view does not depend on them.
raytracer::StereoCamera GardenCamera(int width, int height);

}  // namespace photographs
