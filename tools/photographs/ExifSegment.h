#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace photographs {

// What the camera records about one shot.
struct ShotRecord {
    std::string dateTime;  // "YYYY:MM:DD HH:MM:SS"
    std::uint32_t pixelWidth = 0;
    std::uint32_t pixelHeight = 0;
};

// The payload of an APP1 segment: "Exif\0\0" and a big-endian TIFF structure
// with the primary image's directory, the Exif directory with the camera
// settings, and a second directory carrying `thumbnail` (a JPEG file).
std::vector<std::uint8_t> BuildExifSegment(const ShotRecord& shot, std::span<const std::uint8_t> thumbnail);

}  // namespace photographs
