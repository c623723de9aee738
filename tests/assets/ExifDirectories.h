#pragma once

#include "ExifTags.h"
#include "TiffReader.h"

#include <cstdint>
#include <map>
#include <span>

namespace assettests {

// The three directories of a JPEG file's Exif APP1 segment: the primary
// image's (IFD0), the Exif directory it points to, and the thumbnail's (IFD1).
struct ExifDirectories {
    TiffReader reader;
    std::map<std::uint16_t, TiffEntry> primary;
    std::map<std::uint16_t, TiffEntry> exif;
    std::map<std::uint16_t, TiffEntry> thumbnail;

    // Throws std::runtime_error if the file has no well-formed Exif segment.
    static ExifDirectories Read(std::span<const std::uint8_t> jpegFile);

    // The thumbnail JPEG that IFD1 points to.
    std::span<const std::uint8_t> ThumbnailFile() const;
};

}  // namespace assettests
