#pragma once

#include "RgbImage.h"

#include <cstdint>
#include <vector>

namespace photographs {

struct JpegSettings {
    int quality = 75;
    // Quantization steps below this are raised to it: the finest steps add
    // bytes for detail the eye cannot see.
    int minimumStep = 1;
    int lumaHorizontalSampling = 2;  // chroma is always 1 x 1
    int lumaVerticalSampling = 2;
    // Payload of an APP1 segment placed right after SOI; none if empty.
    std::vector<std::uint8_t> app1;
};

// Encodes a baseline sequential JPEG with libjpeg: components 1, 2, 3
// (Y, Cb, Cr), the typical Huffman tables of ITU-T T.81 Annex K, one
// interleaved scan, no restart markers, and no JFIF or Adobe segment.
std::vector<std::uint8_t> EncodeJpeg(const raytracer::RgbImage& image, const JpegSettings& settings);

}  // namespace photographs
