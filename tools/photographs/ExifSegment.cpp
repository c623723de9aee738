#include "ExifSegment.h"

#include "ExifTags.h"
#include "IfdBuilder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace photographs {

namespace {

// The made-up camera that took the pair. Both shots share every setting.
constexpr const char* CameraMake = "Halvorsen Optik";
constexpr const char* CameraModel = "Stereoskop HS-2";

namespace Tag = exiftag;

}  // namespace

std::vector<std::uint8_t> BuildExifSegment(const ShotRecord& shot, std::span<const std::uint8_t> thumbnail)
{
    IfdBuilder primary;
    primary.Ascii(Tag::Make, CameraMake);
    primary.Ascii(Tag::Model, CameraModel);
    primary.Short(Tag::Orientation, 1);  // upright, as stored
    primary.Rational(Tag::XResolution, 230, 1);
    primary.Rational(Tag::YResolution, 230, 1);
    primary.Short(Tag::ResolutionUnit, 2);  // inches
    primary.Ascii(Tag::DateTime, shot.dateTime);
    primary.Short(Tag::YCbCrPositioning, 1);  // centred
    primary.Long(Tag::ExifIfdPointer, 0);     // placed below

    IfdBuilder exif;
    exif.Rational(Tag::ExposureTime, 1, 320);
    exif.Rational(Tag::FNumber, 56, 10);
    exif.Undefined(Tag::ExifVersion, {'0', '2', '2', '0'});
    exif.Ascii(Tag::DateTimeOriginal, shot.dateTime);
    exif.Ascii(Tag::DateTimeDigitized, shot.dateTime);
    exif.Undefined(Tag::ComponentsConfiguration, {1, 2, 3, 0});  // Y, Cb, Cr
    exif.Short(Tag::MeteringMode, 5);  // pattern
    exif.Short(Tag::Flash, 0);         // did not fire
    exif.Rational(Tag::FocalLength, 74, 10);
    exif.Short(Tag::ColorSpace, 1);  // sRGB
    exif.Long(Tag::PixelXDimension, shot.pixelWidth);
    exif.Long(Tag::PixelYDimension, shot.pixelHeight);
    exif.Short(Tag::WhiteBalance, 0);  // automatic
    exif.Rational(Tag::DigitalZoomRatio, 1, 1);

    IfdBuilder preview;
    preview.Short(Tag::Compression, 6);  // JPEG
    preview.Short(Tag::Orientation, 1);
    preview.Rational(Tag::XResolution, 72, 1);
    preview.Rational(Tag::YResolution, 72, 1);
    preview.Short(Tag::ResolutionUnit, 2);
    preview.Long(Tag::JpegInterchangeFormat, 0);  // placed below
    preview.Long(Tag::JpegInterchangeFormatLength, static_cast<std::uint32_t>(thumbnail.size()));

    // The directories follow the 8-byte header in this order, then the
    // thumbnail. Their sizes do not depend on the offsets written into them.
    constexpr std::uint32_t headerSize = 8;
    const std::uint32_t exifOffset = headerSize + primary.Size();
    const std::uint32_t previewOffset = exifOffset + exif.Size();
    const std::uint32_t thumbnailOffset = previewOffset + preview.Size();
    primary.Long(Tag::ExifIfdPointer, exifOffset);
    preview.Long(Tag::JpegInterchangeFormat, thumbnailOffset);

    std::vector<std::uint8_t> tiff = {'M', 'M', 0x00, 0x2A};
    AppendBigEndian32(tiff, headerSize);
    primary.Write(tiff, previewOffset);
    exif.Write(tiff, 0);
    preview.Write(tiff, 0);
    tiff.insert(tiff.end(), thumbnail.begin(), thumbnail.end());

    constexpr std::uint8_t identifier[] = {'E', 'x', 'i', 'f', 0, 0};
    std::vector<std::uint8_t> segment(sizeof identifier + tiff.size());
    std::copy(std::begin(identifier), std::end(identifier), segment.begin());
    std::copy(tiff.begin(), tiff.end(), segment.begin() + sizeof identifier);
    // The segment length field (two bytes, counting itself) must hold it.
    if (segment.size() + 2u > 0xFFFFu)
        throw std::length_error("Exif data too large for one APP1 segment");
    return segment;
}

}  // namespace photographs
