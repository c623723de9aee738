#pragma once

#include "RgbImage.h"

namespace photographs {

// A small landscape preview: the middle band of `image` with the aspect
// ratio of width x height, averaged down to that size.
raytracer::RgbImage MakeThumbnail(const raytracer::RgbImage& image, int width, int height);

}  // namespace photographs
